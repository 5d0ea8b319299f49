/// Entering a room of a game from its room list.
#pragma once

#include <functional>

class GameLayerBase;
struct CRoomBase;

/// Checks the player against the room's limits, showing at most one refusal, and only then asks the server; once it
/// agrees, the game's loading layer replaces the lobby. A kind that is no game, or an index past the game's rooms,
/// does nothing.
void OnLobbyEnterRoom(int roomIndex, int gameKind);

/// The head of that room's record in the data hub; null when there is no such room.
const CRoomBase* LobbyRoomOf(int gameKind, int roomIndex);

/// The room's game screen, which `make` builds at the end of the room's loading. When a file of the game's downloads
/// turns out damaged on the way, its group is back to downloading: the player is told so and leaves the room for the
/// lobby, where the game's machine offers the download, and this returns null. Any other failure passes on.
GameLayerBase* MakeRoomLayer(const std::function<GameLayerBase*()>& make);

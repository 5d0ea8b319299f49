/// Entering a room of a game from its room list.
#pragma once

struct CRoomBase;

/// Checks the player against the room's limits, showing at most one refusal, and only then asks the server; once it
/// agrees, the game's loading layer replaces the lobby. A kind that is no game, or an index past the game's rooms,
/// does nothing.
void OnLobbyEnterRoom(int roomIndex, int gameKind);

/// The head of that room's record in the data hub; null when there is no such room.
const CRoomBase* LobbyRoomOf(int gameKind, int roomIndex);

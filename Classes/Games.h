/// The hall's table of its eight games: for each, all that code outside the game's own folder knows of it. Games.cpp
/// holds the rows, by game kind; the lobby, the data hub, the resource groups and the default handler read them.
///
/// A row names every piece; one that leaves a piece out does not compile.
#pragma once

#include "Protocol/GameKind.h"

#include <concepts>
#include <functional>
#include <memory>
#include <span>

namespace engine {
class Node;
}
class GameEntry;
class Routes;
struct CGameInfoBase;

namespace Games {

/// A function that a row must name. It has no default and takes no null, so a row without it does not compile.
template <class Function>
struct Piece {
    /// A function, or a lambda that captures nothing.
    template <std::convertible_to<Function*> Callable>
    requires(!std::same_as<Callable, std::nullptr_t>) constexpr Piece(Callable function) : call(function) {}

    Function* call;

protected:
    constexpr Piece() : call(nullptr) {}
};

/// The same, for a piece that a game may lack; it says so in words (`kNoRoutes`).
template <class Function>
struct PieceOrNone : Piece<Function> {
    using Piece<Function>::Piece;
    constexpr PieceOrNone(std::nullptr_t) {}

    explicit constexpr operator bool() const { return this->call != nullptr; }
};

/// The notification routes of a game whose screens take its pushes themselves.
inline constexpr std::nullptr_t kNoRoutes = nullptr;

struct Row {
    GameKind kind;
    /// Begins the names of the game's classes.
    const char* prefix;
    /// The text-table key of its title.
    const char* titleKey;
    /// Besides those that every screen uses. A group that is not packaged is downloaded before the game opens.
    std::span<const char* const> resourceGroups;
    /// Its record in the game list, which holds its rooms.
    Piece<std::shared_ptr<CGameInfoBase>()> makeInfo;
    /// Its machine on the lobby's game page; a tap runs the callback.
    Piece<GameEntry*(std::function<void()> onTap)> makeEntry;
    /// The list of its rooms, which asks the server for them.
    Piece<engine::Node*()> makeRoomList;
    /// Once the server has let the player in: sets the game's model up for the room and shows the loading layer.
    Piece<void(int roomIndex)> enterRoom;
    /// Takes the game's notifications to its model.
    PieceOrNone<void(Routes&)> addRoutes;
};

/// Null for a kind that is no game.
const Row* find(int kind);
std::span<const Row> all();

} // namespace Games

/// The room-list page of one game: a way back to the game page, and that game's list of rooms.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <functional>

struct res_leave_game;

class LobbyCasinoLayer : public velk::MyLayer {
public:
    /// `onLeft` runs once the server has let the player leave the game.
    LobbyCasinoLayer(int gameKind, std::function<void()> onLeft);

    int gameKind() const { return mGameKind; }
    /// The game's own list of rooms.
    engine::Node* roomList() const { return mRoomList; }

    /// Makes the list of that kind; an empty one for a kind that is no game.
    static engine::Node* CreateRoomList(int gameKind);

private:
    void buildBackButton();
    void buildOtherGamesButton();
    /// Asks the server to let the player out of the game.
    void leave();
    void _onLeaveGameResult(const res_leave_game& reply);

    int mGameKind;
    std::function<void()> mOnLeft;
    engine::Node* mRoomList = nullptr;
};

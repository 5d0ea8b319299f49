/// The full-screen layer of a slot room: the player list, the board, the corner buttons and the side menu. It answers
/// the game scene's events, lets the player leave only from an idle board, and marks a spin in play. The room's jackpot
/// layer stands at `kJackpotZ`, over the board.
#pragma once

#include "GameLayerBase.h"

class ButtonCrate;
class SlotBoard;
class SlotData;
class SlotJP;
class UserList;

class SlotMain : public GameLayerBase {
public:
    enum ZOrder : int { kBoardZ = 1, kCornerZ = 2, kUserListZ = 4, kJackpotZ = 5, kSideMenuZ = 6 };

    /// `makeBoard` gets the two callbacks of the board.
    using BoardMaker = std::function<SlotBoard*(std::function<void()> onStart, std::function<void()> onTurnEnd)>;

    /// The jackpot layer works its queue of wins unless it is in the last-jackpot mode.
    SlotMain(SlotData& model, const BoardMaker& makeBoard, SlotJP* jackpot, bool lastJP);

    SlotBoard* board() const { return mBoard; }
    SlotJP* jackpot() const { return mJackpot; }
    bool isBetted() const { return mBetted; }

    void onLeave() override;
    void onSelfInfoChange() override;
    void onSelfScoreChange() override;
    void onCrateInfoChange() override;
    void onUpdateAvatarMark() override;
    void onGotItem(int itemId, int64_t count) override;
    void onOtherPlayerAction(int action, uint32_t uid, int vip) override;

protected:
    /// The spin's start and end, which the room's jackpot layer and player list follow.
    virtual void onSpinStart();
    virtual void onSpinEnd();

private:
    void buildCorners();
    bool mayLeave();

    SlotData& mModel;
    UserList* mUserList = nullptr;
    SlotBoard* mBoard = nullptr;
    SlotJP* mJackpot = nullptr;
    ButtonCrate* mCrate = nullptr;
    bool mBetted = false;
};

/// The water-margin slot's room. In the last room its one special spin is played.
class SHMain : public SlotMain {
public:
    explicit SHMain(bool lastJP);
};

/// The three-board slot's room: the 3 x 3 board in rooms 0 and 2, the 3 x 5 board in rooms 1 and 3.
class YZMMain : public SlotMain {
public:
    explicit YZMMain(int room);
};

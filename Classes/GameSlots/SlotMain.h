/// The full-screen layer of a slot room: the player list, the board, the corner buttons and the side menu. It answers
/// the game scene's events, lets the player leave only from an idle board, and marks a spin in play. The room's jackpot
/// layer stands at `kJackpotZ`, over the board.
#pragma once

#include "GameLayerBase.h"

class ButtonCrate;
class SlotBoard;
class SlotData;
class SlotJP;
class SlotUserList;

class SlotMain : public GameLayerBase {
public:
    enum ZOrder : int { kBackdropZ = 0, kBoardZ = 1, kCornerZ = 2, kUserListZ = 4, kJackpotZ = 5, kSideMenuZ = 6 };

    /// `makeBoard` gets the two callbacks of the board.
    using BoardMaker = std::function<SlotBoard*(std::function<void()> onStart, std::function<void()> onTurnEnd)>;

    /// What each machine makes of its own.
    struct Parts {
        SlotJP* jackpot;
        SlotUserList* users;
        /// The room's picture, as wide as the widest screen, behind the board.
        const char* backdrop;
        /// The jackpot layer works its queue of wins unless it is in the last-jackpot mode.
        bool lastJP = false;
    };
    /// The list is rebuilt at most this often as players come and go; a change within it shows when it has passed.
    static constexpr float kListRefreshSeconds = 2;

    SlotMain(SlotData& model, const BoardMaker& makeBoard, Parts parts);

    SlotBoard* board() const { return mBoard; }
    SlotJP* jackpot() const { return mJackpot; }
    SlotUserList* userList() const { return mUserList; }
    bool isBetted() const { return mBetted; }

    void onLeave() override;
    void onSelfInfoChange() override;
    void onSelfScoreChange() override;
    void onCrateInfoChange() override;
    void onUpdateAvatarMark() override;
    void onGotItem(int itemId, int64_t count) override;
    void onOtherPlayerAction(int action, uint32_t uid, int vip) override;
    void onOtherPlayerScoreChange() override;

protected:
    /// The spin's start and end, which the room's jackpot layer and player list follow.
    virtual void onSpinStart();
    virtual void onSpinEnd();

private:
    void buildBackdrop(const char* picture);
    void buildCorners();
    void refreshList();
    /// The special room's one spin: volleys of rockets until its answer, then the drop of its pool.
    void dragonJPShoot();
    void congratulate();
    bool mayLeave();

    SlotData& mModel;
    SlotUserList* mUserList = nullptr;
    SlotBoard* mBoard = nullptr;
    SlotJP* mJackpot = nullptr;
    ButtonCrate* mCrate = nullptr;
    bool mBetted = false;
    bool mLastJP;
    /// By the processor's clock.
    double mListRefreshed = 0;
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

/// What the main layers of the round games share: entering in any phase, sending an idle player or one who has
/// outgrown the room back to the lobby, the round's prize and big win, and the events that reach the layer.
///
/// A game builds its screen, and sets `mUserList`, `mCrateButton` and `mStoreButton` as it has them; it enters its
/// phases by its own timers.
#pragma once

#include "GameLayerBase.h"

class BetBook;
class BigWinLayer;
class ButtonCrate;
class ButtonStore;
class RoundUserList;

class RoundMainLayer : public GameLayerBase {
public:
    /// Rounds without a bet that a player may sit out; the betting phase after one more sends him away.
    static constexpr int kMostIdleRounds = 5;
    /// Places in the list after the win sort that earn a prize.
    static constexpr size_t kPrizePlaces = 6;
    static constexpr float kPrizeDelay = 1.5f;
    static constexpr float kBigWinDelay = 3.2f;
    static constexpr float kBigWinAfterPrize = 5.2f;
    /// Enough for a notice to be read before it floats away.
    static constexpr float kShortestNotice = 1;

    void onLeave() override;
    void onSelfInfoChange() override;
    void onCrateInfoChange() override;
    void onUpdateAvatarMark() override;
    void onGotItem(int itemId, int64_t count) override;
    /// Back from the background the round has gone on without the player: the lobby comes next.
    void onResume() override;
    void onOtherPlayerAction(int action, uint32_t uid, int value) override;

    bool isMidJoin() const { return mMidJoin; }
    int idleRounds() const { return mIdleRounds; }

protected:
    /// A player whose score is above the limit has outgrown the room.
    RoundMainLayer(BetBook& book, int64_t scoreLimit);

    virtual void mainStateOfBet() = 0;
    virtual void mainStateOfWait() = 0;
    virtual void mainStateOfResutl() = 0;

    /// Enters the phase that the round is in. A player who comes in after betting has closed waits for the next round.
    void onEnterFinished() override;

    /// At the start of a betting phase: true when the player is on the way back to the lobby.
    bool leavesRoom();
    /// At the start of a result phase: counts a round without bets, and returns false for the round that a late
    /// player only watches, who then sees a notice while it lasts.
    bool takesPartInResult();
    /// The prize of a player among the room's best winners, then the big win, if the round earned one.
    void showWinPrizeAndBigWin(int64_t win);
    /// The big win goes over the game layer; a game may open it as a dialog instead.
    virtual void presentBigWin(BigWinLayer* show);

    RoundUserList* mUserList = nullptr;
    ButtonCrate* mCrateButton = nullptr;
    ButtonStore* mStoreButton = nullptr;

private:
    BetBook& mBook;
    int64_t mScoreLimit;
    bool mMidJoin = true;
    int mIdleRounds = 0;
};

/// What the main layers of all the round games share, whatever their table: sending an idle player or one who has
/// outgrown the room back to the lobby, the list of the room's players, the corner buttons, and the events that reach
/// the layer. The game's own cycle polls its model and plays the round's phases.
#pragma once

#include "GameLayerBase.h"

class ButtonCrate;
class ButtonStore;
class RoundData;
class RoundUserList;

class RoundMainLayer : public GameLayerBase {
public:
    /// Rounds without a bet that a player may sit out; the betting phase after one more sends him away.
    static constexpr int kMostIdleRounds = 5;

    void onLeave() override;
    void onSelfInfoChange() override;
    void onSelfScoreChange() override;
    void onOtherPlayerScoreChange() override;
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
    RoundMainLayer(RoundData& round, int64_t scoreLimit);

    /// At the start of a betting phase: true when the player is on the way back to the lobby.
    bool leavesRoom();
    /// At the start of a result phase: a round without a stake counts towards sending the player away.
    void countRound();
    /// The corner buttons that the room has show or hide together, as the wheel leaves them room.
    void showCorners(bool shown);
    /// A bet panel that is up over corner buttons on the stage hides them too, where the sliver of them that its top
    /// edge leaves would show above it; they show again as the wheel has them once the panel goes down.
    void coverCorners(bool covered);

    /// A player who came in after betting had closed watches until the next round begins.
    bool mMidJoin = true;

    RoundUserList* mUserList = nullptr;
    ButtonCrate* mCrateButton = nullptr;
    ButtonStore* mStoreButton = nullptr;

private:
    RoundData& mRound;
    int64_t mScoreLimit;
    int mIdleRounds = 0;
    bool mCornersShown = true;
    bool mCornersCovered = false;
};

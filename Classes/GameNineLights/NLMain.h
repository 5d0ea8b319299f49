/// The nine-lights full-screen layer: the light ring, the bet panel with the room's players, the side menu and the
/// corner buttons. It plays the round games' cycle with nine lights' bets, sent every five seconds, and the ring's
/// show of a result, which makes way for the panel's payout.
#pragma once

#include "GameRound/WheelMainLayer.h"

class NLBG;
class NLBetLayer;
class NLRound;
class NLUserList;

class NLMain : public WheelMainLayer {
public:
    /// The ring's 3D models are seen by this camera flag.
    static constexpr unsigned kCameraMask = 2;

    NLMain();

    /// Slides the bet panel in or out, and hides whichever of panel and ring is covered 1 s later.
    void showBetLayer(bool show) override;
    /// The ring's show of the round has ended.
    void onRoundResultEnd();

    /// Betting opens with the game's music and a dark ring.
    void mainStateOfBet() override;

private:
    void buildRing();
    void buildPanel();
    void buildCorners();

    /// The panel slides away for the ring's show, which has no music.
    void runResult() override;

    NLRound* mRound = nullptr;
    /// Above the bet panel while the ring, with its own backdrop, is hidden.
    NLBG* mBackdrop = nullptr;
    NLBetLayer* mBetLayer = nullptr;
    NLUserList* mNineUserList = nullptr;
};

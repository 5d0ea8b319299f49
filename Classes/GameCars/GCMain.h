/// The car game's full-screen layer: the wheel, the bet panel with the room's players, the side menu and the corner
/// buttons. It plays the round games' cycle with the car game's bets, music and wheel, whose show of a result makes
/// way for the panel's payout.
#pragma once

#include "GameRound/WheelMainLayer.h"

class GCBG;
class GCBetLayer;
class GCRound;
class GCUserList;

class GCMain : public WheelMainLayer {
public:
    GCMain();

    /// Slides the bet panel in or out, and hides whichever of panel and wheel is covered 1 s later.
    void showBetLayer(bool show) override;
    /// The wheel's show of the round has ended.
    void onRoundResultEnd();

    /// Betting opens with the game's music and a calm wheel.
    void mainStateOfBet() override;

private:
    void buildWheel();
    void buildPanel();
    void buildCorners();

    /// The panel slides away for the wheel's show, which has music of its own unless it is a plain single stop.
    void runResult() override;

    GCRound* mRound = nullptr;
    /// Behind the bet panel while the wheel, with its own backdrop, is hidden.
    GCBG* mBackdrop = nullptr;
    GCBetLayer* mBetLayer = nullptr;
    GCUserList* mCarUserList = nullptr;
};

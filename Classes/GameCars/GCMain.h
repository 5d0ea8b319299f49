/// The car game's full-screen layer: the wheel, the bet panel with the room's players, the side menu and the corner
/// buttons. It follows the round's phases, sends the player's bets, and presents the player's win after each round.
#pragma once

#include "GameRound/RoundMainLayer.h"

class GCBG;
class GCBetLayer;
class GCRound;
class GCUserList;

class GCMain : public RoundMainLayer {
public:
    GCMain();

    /// Slides the bet panel in or out, and hides whichever of panel and wheel is covered 1 s later.
    void showBetLayer(bool show) override;
    /// The wheel's show of the round has ended.
    void onRoundResultEnd();

    void mainStateOfBet() override;

private:
    void buildWheel();
    void buildPanel();
    void buildCorners();

    void runResult() override;
    void setWheelShown(bool shown);

    GCRound* mRound = nullptr;
    /// Behind the bet panel while the wheel, with its own backdrop, is hidden.
    GCBG* mBackdrop = nullptr;
    GCBetLayer* mBetLayer = nullptr;
    GCUserList* mCarUserList = nullptr;
};

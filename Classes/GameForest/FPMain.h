/// The forest party's full-screen layer: the 3D stage, the bet panel with the room's players, the side menu and the
/// corner buttons. Each round opens with the stage lighting its lamps in the round's colours and the panel blinking the
/// round's pays, then plays the round games' cycle; the stage's spin and close-up of a result make way for the panel's
/// payout, and the stage's turn ends before the next round opens.
#pragma once

#include "GameRound/WheelMainLayer.h"

class FPBetLayer;
class FPHouse;
class FPUserList;

class FPMain : public WheelMainLayer {
public:
    FPMain();

    /// Slides the bet panel over the stage or away from it, and hides whichever is covered 1 s later.
    void showBetLayer(bool up) override;
    /// The stage's show of the round's result has ended: the panel pays it out.
    void checkResult();

    /// The start of a round: the player's checks, then the stage's colour show.
    void mainStateOfBet() override;
    /// The areas darken while betting is closed.
    void mainStateOfWait() override;
    void mainStateOfResutl() override;
    /// A player who leaves after betting has closed is told that the round goes on without him.
    void onLeave() override;

private:
    void buildStage();
    void buildPanel();
    void buildCorners();

    void onEnterFinished() override;
    /// The colour show is over: the panel comes up with the round's pays, and betting opens.
    void onColourShown();
    void stateToBet();
    /// The panel slides away for the stage's spin.
    void runResult() override;
    /// What is left of the last round's show ends with it: its wins that are still to come, and the stage's close-up.
    void endRound();

    FPHouse* mHouse = nullptr;
    /// Above the bet panel while the stage is hidden.
    engine::Node* mBackdrop = nullptr;
    FPBetLayer* mBetLayer = nullptr;
    FPUserList* mForestUserList = nullptr;
    /// The game's music follows the phases from the first result on; until then the loading layer's plays on.
    bool mFirstRound = true;
};

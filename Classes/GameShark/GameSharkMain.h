/// The gold shark's full-screen layer: the lamp ring, the bet panel with the room's players, the side menu and the
/// crate button. It plays the round games' cycle with the gold shark's bets and sounds: the betting tune loops while
/// bets are taken, the ring runs its light for every result, and the panel pays out once the light has stopped.
#pragma once

#include "GameRound/WheelMainLayer.h"

class GSBetLayer;
class GSMarryRoundLayer;
class GSUserList;

class GameSharkMain : public WheelMainLayer {
public:
    GameSharkMain();

    void onSelfInfoChange() override;
    /// The ring's show of the round has ended: the history, then the panel's payout.
    void onResultCheckout();
    /// The ring hears of it, for its countdown and its open-bet hint, and its corners' buttons show only while the
    /// panel is down: up, it takes every tap.
    void showBetLayer(bool show) override;

    GSMarryRoundLayer* ring() const { return mRing; }
    GSBetLayer* betLayer() const { return mBetLayer; }

private:
    void buildStage();
    void buildPanel();
    void buildCorners();

    void mainStateOfBet() override;
    void mainStateOfWait() override;
    void runResult() override;
    void playMusic();
    void stopBettingSound();

    GSMarryRoundLayer* mRing = nullptr;
    GSBetLayer* mBetLayer = nullptr;
    GSUserList* mSharkUserList = nullptr;
    int mBettingSound = 0;
};

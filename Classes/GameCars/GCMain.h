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
    /// Where the decorative coins land while bets are taken: one of twelve places along this row.
    static constexpr float kCoinRowX = 394.5f;
    static constexpr float kCoinRowStep = 80;
    static constexpr float kCoinRowY = 529;

    GCMain();

    /// Slides the bet panel in or out, and hides whichever of panel and wheel is covered 1 s later.
    void showBetLayer(bool show);
    /// The wheel's show of the round has ended.
    void onRoundResultEnd();

    void mainStateOfBet() override;
    void mainStateOfWait() override;
    void mainStateOfResutl() override;

    void onSelfScoreChange() override;
    void onOtherPlayerScoreChange() override;

    /// Of the coins that one tick sends to the panel, for that many players in the room.
    static int coinFlights(size_t players, uint32_t draw);

private:
    void buildWheel();
    void buildPanel();
    void buildCorners();

    void onBetTick();
    void onWaitTick();
    void onResultTick();
    void runResult();
    void flyCoins();

    void setWheelShown(bool shown);

    GCRound* mRound = nullptr;
    /// Behind the bet panel while the wheel, with its own backdrop, is hidden.
    GCBG* mBackdrop = nullptr;
    GCBetLayer* mBetLayer = nullptr;
    GCUserList* mCarUserList = nullptr;
    int mLastCountdown = -1;
    bool mBetsChanged = false;
};

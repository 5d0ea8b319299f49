/// The gold shark's bet panel: the birds and the beasts in a row, the two sharks and the two groups above them, the
/// stacks in the order of the species strip behind them, and the coin panel with the jackpot line. A round in which a
/// shark lit lights three areas, and the board blinks.
#pragma once

#include "GameRound/BetPanel.h"

class VipAddition;

class GSBetLayer : public BetPanel {
public:
    /// `hide` slides the panel away, from a touch on its top strip.
    explicit GSBetLayer(std::function<void()> hide);

    /// While betting, the jackpot line shows a new multiplier each second of the bet on the golden shark; once betting
    /// has closed, the round's own.
    void scheduleJp();
    void updateHistroy(int species);
    void onVipChanged();

private:
    void updateJp();

    Lighting resultLighting() const override;
    const Rules::AreaAmounts& myWins() const override { return mMyWins; }
    const Rules::AreaAmounts& allWins() const override { return mAllWins; }
    int64_t myTotalWin() const override;
    void beforeResultShow() override;

    GlowNumber* mJackpot = nullptr;
    VipAddition* mVip = nullptr;
    Rules::AreaAmounts mMyWins{};
    Rules::AreaAmounts mAllWins{};
};

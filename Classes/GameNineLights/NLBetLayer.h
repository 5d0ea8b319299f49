/// The nine-lights bet panel: twelve areas, four animals in three colours, with the stacks, the buttons and the
/// history. The stacks count the other players' bets up over the last 21 seconds of betting, in whole first chips, on
/// top of the player's own, which shows whole from the start; a result that changes the pays writes them on the areas
/// before they light.
#pragma once

#include "GameNineLights/NLBetBG.h"
#include "GameNineLights/NLBetButton.h"
#include "GameNineLights/NLCountdown.h"
#include "GameNineLights/NLHistory.h"
#include "GameNineLights/NLSwitchBetButton.h"
#include "GameRound/BetPanel.h"

struct NLHis;

class NLBetLayer : public BetPanel {
public:
    /// Seconds of betting over which the stacks grow to the full totals.
    static constexpr int kGrowingSeconds = 21;

    /// `hide` slides the panel away: from a touch on its top strip.
    explicit NLBetLayer(std::function<void()> hide);

    void updateHistory(const NLHis& entry);

private:
    Lighting resultLighting() const override;
    const Rules::AreaAmounts& myWins() const override;
    const Rules::AreaAmounts& allWins() const override;
    StackShare stackShare(bool withMine) const override;
    int64_t myTotalWin() const override;
    void beforeResultShow() override { updateBetOnResult(); }
    /// A special that changes the pays writes them on its areas.
    void updateBetOnResult();
};

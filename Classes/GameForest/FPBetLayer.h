/// The forest party's bet panel: twelve areas, four beasts in three colours, with the stacks, the buttons and the
/// history. The round's pays blink on the areas before betting opens, and a special result flashes the board.
#pragma once

#include "GameForest/FPBetBG.h"
#include "GameForest/FPBetButton.h"
#include "GameForest/FPCountdown.h"
#include "GameForest/FPHistory.h"
#include "GameForest/FPSwitchBetButton.h"
#include "GameRound/BetPanel.h"

class FPBetLayer : public BetPanel {
public:
    /// `onHide` slides the panel away: from a touch on its top strip.
    explicit FPBetLayer(std::function<void()> onHide);

    /// A history code, as the model keeps them.
    void updateHistory(uint8_t code);

private:
    Lighting resultLighting() const override;
    const Rules::AreaAmounts& myWins() const override;
    const Rules::AreaAmounts& allWins() const override;
    void beforeResultShow() override;
};

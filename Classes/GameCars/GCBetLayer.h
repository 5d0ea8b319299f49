/// The car game's bet panel: twelve areas, four makes in three colours, with the stacks, the buttons and the history.
#pragma once

#include "GameCars/GCBetBG.h"
#include "GameCars/GCBetButton.h"
#include "GameCars/GCCountdown.h"
#include "GameCars/GCHistory.h"
#include "GameCars/GCSwitchBetButton.h"
#include "GameRound/BetPanel.h"

struct GCHis;

class GCBetLayer : public BetPanel {
public:
    /// `hide` slides the panel away: from its countdown, and from a touch on its top strip.
    explicit GCBetLayer(std::function<void()> hide);

    void updateHistory(const GCHis& entry);

private:
    Lighting resultLighting() const override;
    const Rules::AreaAmounts& myWins() const override;
    const Rules::AreaAmounts& allWins() const override;
};

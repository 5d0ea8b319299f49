/// The car game's bet board.
#pragma once

#include "GameRound/BetPanelBG.h"

class GCBetBG : public BetPanelBG {
public:
    GCBetBG();
};

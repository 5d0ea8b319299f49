/// The gold shark's bet board, which blinks when a shark has lit.
#pragma once

#include "GameRound/BetPanelBG.h"

class GSBetBG : public BetPanelBG {
public:
    GSBetBG();
};

/// The nine-lights bet board.
#pragma once

#include "GameRound/BetPanelBG.h"

class NLBetBG : public BetPanelBG {
public:
    NLBetBG();
};

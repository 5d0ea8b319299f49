/// The forest party's bet board.
#pragma once

#include "GameRound/BetPanelBG.h"

class FPBetBG : public BetPanelBG {
public:
    FPBetBG();
};

/// The forest party's loading layer: the room's players, then the game.
#pragma once

#include "GameRound/RoundLoading.h"

class FPLoading : public RoundLoading {
public:
    FPLoading();
};

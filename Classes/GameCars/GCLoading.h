/// The car game's loading layer: the room's players, then the game.
#pragma once

#include "GameRound/RoundLoading.h"

class GCLoading : public RoundLoading {
public:
    GCLoading();
};

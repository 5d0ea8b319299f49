/// The gold shark's loading layer: the room's players, then the game.
#pragma once

#include "GameRound/RoundLoading.h"

class GSLoading : public RoundLoading {
public:
    GSLoading();
};

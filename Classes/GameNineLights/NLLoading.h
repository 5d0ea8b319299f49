/// The nine-lights loading layer: the room's players, then the game.
#pragma once

#include "GameRound/RoundLoading.h"

class NLLoading : public RoundLoading {
public:
    NLLoading();
};

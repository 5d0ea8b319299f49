/// The cow game's loading layer: the room's players, then the table.
#pragma once

#include "GameRound/RoundLoading.h"

class DNLoading : public RoundLoading {
public:
    DNLoading();
};

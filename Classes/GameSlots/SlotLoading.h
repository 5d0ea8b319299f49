/// The slots' loading layers: the room's players, in as many parts as the server sends, then the room.
#pragma once

#include "GameRound/RoundLoading.h"

class SHLoading : public RoundLoading {
public:
    explicit SHLoading(bool lastJP);
};

class YZMLoading : public RoundLoading {
public:
    explicit YZMLoading(int room);
};

/// The cow table's countdown: marks before the room's first status, the seconds of each phase after it, in another
/// colour while betting is closed.
#pragma once

#include "GameRound/RoundCountdown.h"

class DNTime : public RoundCountdown {
public:
    DNTime();
};

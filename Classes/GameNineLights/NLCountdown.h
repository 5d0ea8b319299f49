/// The nine-lights countdown, in the middle of the ring or on the bet panel.
#pragma once

#include "GameRound/RoundCountdown.h"

#include <functional>

class NLCountdown : public RoundCountdown {
public:
    enum Place : int { kOnRing = 0, kOnPanel = 1 };

    /// The first argument and the callback are not used. An unknown place is the ring's.
    NLCountdown(int, int place, std::function<void()>);
};

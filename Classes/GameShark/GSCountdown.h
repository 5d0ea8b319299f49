/// The gold shark's countdown, on the ring or on the bet panel. In the result phase it shows 0 once, then a blinking
/// mark until the last 19 seconds.
#pragma once

#include "GameRound/RoundCountdown.h"

#include <functional>

class GSCountdown : public RoundCountdown {
public:
    enum Place : int { kOnRing = 0, kOnPanel = 1 };

    /// The first argument and the callback are not used. An unknown place is the ring's.
    GSCountdown(int, int place, std::function<void()>);
};

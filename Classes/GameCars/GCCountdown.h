/// The car game's countdown, on the wheel or on the bet panel.
#pragma once

#include "GameRound/RoundCountdown.h"

#include <functional>

class GCCountdown : public RoundCountdown {
public:
    enum Place : int { kOnWheel = 0, kOnPanel = 1 };

    /// The first argument and the callback are not used. An unknown place is the wheel's.
    GCCountdown(int, int place, std::function<void()>);
};

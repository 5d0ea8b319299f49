/// The forest party's countdown: on the stage's corner, or on the bet panel.
#pragma once

#include "GameRound/RoundCountdown.h"

#include <functional>

class FPCountdown : public RoundCountdown {
public:
    enum Place : int { kOnStage = 0, kOnPanel = 1 };

    /// The first argument and the callback are not used. An unknown place is the stage's.
    FPCountdown(int, int place, std::function<void()>);
};

/// One of the nine-lights bet areas: an animal in a colour.
#pragma once

#include "GameRound/AreaButton.h"

class NLBetButton : public AreaButton {
public:
    NLBetButton(int area, std::function<void()> onBet);

    /// Writes a pay that the result has changed.
    void updateOnResult(int multiplier);
};

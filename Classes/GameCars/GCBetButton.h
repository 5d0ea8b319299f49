/// One of the car game's twelve bet areas: a make in a colour.
#pragma once

#include "GameRound/AreaButton.h"

class GCBetButton : public AreaButton {
public:
    GCBetButton(int area, std::function<void()> onBet);
};

/// One of the gold shark's twelve bet areas: a species, or all birds or all beasts.
#pragma once

#include "GameRound/AreaButton.h"

class GSBetButton : public AreaButton {
public:
    GSBetButton(int area, std::function<void()> onBet);
};

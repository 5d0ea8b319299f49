/// One of the forest party's twelve bet areas: a beast in a colour.
#pragma once

#include "GameRound/AreaButton.h"

class FPBetButton : public AreaButton {
public:
    FPBetButton(int area, std::function<void()> onPlaced);
};

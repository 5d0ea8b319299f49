/// One of the gold shark's twelve bet areas: a species, or all birds or all beasts. The birds, the beasts and each
/// shark have a tile of their own colour, with the bet above it and the pay on its corner.
#pragma once

#include "GameRound/AreaButton.h"

class GSBetButton : public AreaButton {
public:
    GSBetButton(int area, std::function<void()> onBet);
};

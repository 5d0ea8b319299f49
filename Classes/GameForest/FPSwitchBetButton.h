/// The forest party's chip switch.
#pragma once

#include "GameRound/ChipSwitch.h"

class FPSwitchBetButton : public ChipSwitch {
public:
    FPSwitchBetButton();
};

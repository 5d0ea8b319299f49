/// The gold shark's chip switch.
#pragma once

#include "GameRound/ChipSwitch.h"

class GSSwitchBetButton : public ChipSwitch {
public:
    GSSwitchBetButton();
};

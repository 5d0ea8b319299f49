/// The car game's chip switch.
#pragma once

#include "GameRound/ChipSwitch.h"

class GCSwitchBetButton : public ChipSwitch {
public:
    GCSwitchBetButton();
};

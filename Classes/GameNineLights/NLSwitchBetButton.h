/// The nine-lights chip switch.
#pragma once

#include "GameRound/ChipSwitch.h"

class NLSwitchBetButton : public ChipSwitch {
public:
    NLSwitchBetButton();
};

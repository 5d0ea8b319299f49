/*
 * Binds the shared chip switch to the nine-lights data model.
 */
#include "GameNineLights/NLSwitchBetButton.h"

#include "GameNineLights/NLDataMng.h"

NLSwitchBetButton::NLSwitchBetButton() : ChipSwitch(*NLDataMng::Get()) {}

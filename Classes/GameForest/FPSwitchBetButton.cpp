/*
 * Binds the shared chip switch to the forest party's model, FPDataMng.
 */
#include "GameForest/FPSwitchBetButton.h"

#include "GameForest/FPDataMng.h"

FPSwitchBetButton::FPSwitchBetButton() : ChipSwitch(*FPDataMng::Get()) {}

#include "GameShark/GSSwitchBetButton.h"

#include "GameShark/SharkDataMng.h"

GSSwitchBetButton::GSSwitchBetButton() : ChipSwitch(*SharkDataMng::Get()) {}

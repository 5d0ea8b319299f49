#include "GameCars/GCSwitchBetButton.h"

#include "GameCars/GCDataMng.h"

// Dereferences the car game's data manager, which must exist before construction.
GCSwitchBetButton::GCSwitchBetButton() : ChipSwitch(*GCDataMng::Get()) {}

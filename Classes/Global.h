/// Helpers that many screens share. Those that need no player data are in the two headers included here.
#pragma once

#include "Config/GlobalText.h"
#include "Config/GlobalTime.h"

namespace Global {

/// How far `exp` has come towards the next level, from 0 to 1; 0 when it is past it.
float getExpPercent(int level, uint64_t exp);

} // namespace Global

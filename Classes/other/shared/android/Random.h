/// The one generator behind the screens' local random choices.
#pragma once

#include "velk/RandomLFSR.h"

namespace Zorv {

/// Seeded on first use in each run. Main thread only.
velk::Random* GetRandom();

} // namespace Zorv

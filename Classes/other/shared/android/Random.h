/// The one generator behind the screens' local random choices.
#pragma once

#include "velk/RandomLFSR.h"

namespace Zorv {

/// Seeded on first use. Main thread only.
velk::Random* GetRandom();

} // namespace Zorv

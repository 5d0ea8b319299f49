#pragma once

/// Part of `crowds`: a player's requests to the gate beside crowds of many addresses that ask for a large file and
/// never read it, or read it slowly, on this build's server beside the baseline's, at the same time.

namespace bench {

void gateCrowds();

} // namespace bench

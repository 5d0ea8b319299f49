/// The switches that whoever runs the server in their own process may turn. None of them can be reached over the wire.
#pragma once

#include "Protocol/GameKind.h"
#include "server/net/Mangling.h"

#include <array>
#include <bitset>
#include <deque>

namespace server {

struct Controls {
    using Games = std::bitset<kGameKindCount>;

    Games openGames{1 << kGameFishing | 1 << kGameCars};
    /// Each player has to unlock these with a key.
    Games lockedGames;
    bool refuseVersion = false;

    /// By game: the result kinds of its next rounds, in the numbering of its rules.
    std::array<std::deque<int>, kGameKindCount> forcedResults;
    /// Whether each of the next hits on a fish catches it.
    std::deque<bool> forcedCatches;

    /// What happens to the frames on their way to the clients.
    Mangling mangling;
};

} // namespace server

/// Turns a room's list of chips or bets into the ones that a player can choose from.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

/// The values before the first 0. A room that lists none is played with a stake of 1.
inline std::vector<int64_t> playableStakes(const std::vector<int64_t>& listed)
{
    std::vector<int64_t> stakes(listed.begin(), std::ranges::find(listed, 0));
    if (stakes.empty())
        stakes.push_back(1);
    return stakes;
}

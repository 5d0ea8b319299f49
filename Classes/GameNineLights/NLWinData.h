/// One row of the nine-lights win display: an animal and the multipliers that it pays.
#pragma once

#include <vector>

struct NLWinData {
    int kind = 0;
    std::vector<int> multipliers;

    bool operator==(const NLWinData&) const = default;
};

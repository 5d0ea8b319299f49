/// The gifts for reaching levels, in the server's order.
#pragma once

#include "Data/CItemPair.h"

#include <vector>

struct LevelUpData {
    /// 0 for a new player's gift.
    int level = 0;
    bool taken = false;
    std::vector<CItemPair> rewards;
};

struct LevelUpInfoMng {
    /// Whether a gift waits for a player of that level.
    bool canGet(int level) const;

    std::vector<LevelUpData> gifts;
};

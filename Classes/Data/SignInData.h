/// One day of the sign-in calendar.
#pragma once

#include "Data/CItemPair.h"

#include <vector>

struct SignInData {
    int reserved = 0;
    /// The reward is doubled from this VIP level on. 0 shows no mark.
    int doubleVipLevel = 0;
    std::vector<CItemPair> rewards;
};

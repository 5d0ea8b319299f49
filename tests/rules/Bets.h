/// Bets and expected wins for the tests of the wheels.
#pragma once

#include "Rules/Wheel.h"

#include <initializer_list>
#include <utility>

/// The listed amounts by area, and 0 on the others.
inline Rules::AreaAmounts onAreas(std::initializer_list<std::pair<int, int64_t>> amounts)
{
    Rules::AreaAmounts all{};
    for (const auto& [area, amount] : amounts)
        all.at(area) = amount;
    return all;
}

inline Rules::AreaAmounts onEveryArea(int64_t amount)
{
    Rules::AreaAmounts all{};
    all.fill(amount);
    return all;
}

/// Uneven bets that change from round to round. Every seventh round has none.
inline Rules::AreaAmounts betsOfRound(int round)
{
    Rules::AreaAmounts bets{};
    for (int area = 0; area < Rules::kAreaCount && round % 7 != 0; ++area)
        bets[area] = (round * 31 + area * area * 17) % 5 * 100;
    return bets;
}

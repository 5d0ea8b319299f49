/// What the betting wheels share: twelve areas, which on three of them are four kinds in three colours.
#pragma once

#include "Rules/Amounts.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <span>

namespace Rules {

inline constexpr int kKindCount = 4;
inline constexpr int kColorCount = 3;
inline constexpr int kAreaCount = kKindCount * kColorCount;
inline constexpr int kPayRowCount = 3;

/// A bet or a win for each area.
using AreaAmounts = std::array<int64_t, kAreaCount>;
/// A multiplier for each area.
using AreaPays = std::array<int, kAreaCount>;
using AreaSet = std::bitset<kAreaCount>;

inline constexpr AreaSet kAllAreas{(1u << kAreaCount) - 1};

constexpr int areaOf(int kind, int color)
{
    return kind + kKindCount * color;
}

constexpr int kindOf(int area)
{
    return area % kKindCount;
}

constexpr int colorOf(int area)
{
    return area / kKindCount;
}

AreaSet onlyArea(int area);
AreaSet areasOfKind(int kind);
AreaSet areasOfColor(int color);

/// The pays of the car game and of nine lights. A row past the table is row 0.
const AreaPays& commonPays(unsigned row);

/// Bet times multiplier on the winning areas, 0 on the others.
AreaAmounts payAreas(AreaSet winners, const AreaPays& pays, const AreaAmounts& bets);

/// Bet times one multiplier on the winning areas, 0 on the others.
AreaAmounts payAreas(AreaSet winners, int64_t multiplier, const AreaAmounts& bets);

} // namespace Rules

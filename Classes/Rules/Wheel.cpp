/*
 * Turns a winning kind, colour or single area into a bit set and pays the bets against it. Areas
 * are numbered kind + 4 x colour, and the sets, pays and bets all share that index.
 */
#include "Rules/Wheel.h"

namespace Rules {

namespace {

constexpr std::array<AreaPays, kPayRowCount> kCommonPays = {{
    {5, 8, 14, 28, 6, 10, 17, 35, 8, 13, 23, 46},
    {5, 8, 15, 31, 6, 10, 17, 35, 7, 11, 20, 40},
    {4, 7, 12, 25, 7, 11, 20, 40, 8, 13, 23, 46},
}};

} // namespace

AreaSet onlyArea(int area)
{
    // An area outside 0 to 11 makes `set` throw std::out_of_range.
    return AreaSet().set(area);
}

// Kind 1 gives areas 1, 5 and 9.
AreaSet areasOfKind(int kind)
{
    AreaSet areas;
    for (int color = 0; color < kColorCount; ++color)
        areas.set(areaOf(kind, color));
    return areas;
}

// Colour 2 gives areas 8 to 11.
AreaSet areasOfColor(int color)
{
    AreaSet areas;
    for (int kind = 0; kind < kKindCount; ++kind)
        areas.set(areaOf(kind, color));
    return areas;
}

const AreaPays& commonPays(unsigned row)
{
    // A negative row arrives as a huge unsigned one, so it falls back to row 0 too.
    return kCommonPays[row < kCommonPays.size() ? row : 0];
}

AreaAmounts payAreas(AreaSet winners, const AreaPays& pays, const AreaAmounts& bets)
{
    AreaAmounts wins{};
    for (int area = 0; area < kAreaCount; ++area)
        wins[area] = winners[area] ? times(bets[area], pays[area]) : 0;
    return wins;
}

AreaAmounts payAreas(AreaSet winners, int64_t multiplier, const AreaAmounts& bets)
{
    AreaAmounts wins{};
    for (int area = 0; area < kAreaCount; ++area)
        wins[area] = winners[area] ? times(bets[area], multiplier) : 0;
    return wins;
}

} // namespace Rules

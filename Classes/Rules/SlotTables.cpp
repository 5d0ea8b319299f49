/*
 * Binds lines, pays and symbol groups into one rule set for each board and theme. Both wide sets
 * share lines and pays and differ only in their groups.
 */
#include "Rules/SlotTables.h"

namespace Slot {

namespace {

// Gives lines of five and of three cells one type, so the same code can walk either board.
template <size_t Length, size_t Count>
constexpr std::array<Line, Count> asLines(const std::array<std::array<int, Length>, Count>& cells)
{
    std::array<Line, Count> lines;
    std::ranges::copy(cells, lines.begin());
    return lines;
}

constexpr auto kWideLines = asLines(kWideLineCells);
constexpr auto kSquareLines = asLines(kSquareLineCells);

constexpr LinePays kWideLinePays = {{
    {2, 5, 20},
    {3, 10, 40},
    {5, 15, 60},
    {7, 20, 100},
    {10, 30, 160},
    {15, 40, 200},
    {20, 80, 400},
    {50, 200, 1000},
    {0, 0, 2000},
}};
// Only the first column is given; the rest of each row is zero.
constexpr LinePays kSquareLinePays = {{{2}, {3}, {5}, {10}, {20}, {50}, {100}, {150}, {200}}};

constexpr FullPays kWideFullPays = {0, 15, 50, 50, 100, 150, 250, 400, 500, 1000, 2500, 5000};
constexpr FullPays kSquareFullPays = {0, 10, 20, 20, 50, 80, 120, 200, 500, 1000, 1500, 2500};

// First symbol, then count: {3, 3} covers 3 to 5.
constexpr SymbolGroup kWeapons{0, 3};
constexpr SymbolGroup kOutlaws{3, 3};
constexpr SymbolGroup kProps{0, 5};
constexpr SymbolGroup kCourtiers{5, 3};

} // namespace

// The header's extern declarations give these constants external linkage, which constexpr alone
// would not.
constexpr PayRules kWaterMarginPays{kWideLines, kWideLinePays, kWideFullPays, kWeapons, kOutlaws};
constexpr PayRules kThreeBoardWidePays{kWideLines, kWideLinePays, kWideFullPays, kProps, kCourtiers};
constexpr PayRules kThreeBoardSquarePays{kSquareLines, kSquareLinePays, kSquareFullPays, kProps, kCourtiers};

} // namespace Slot

/// The lines and pays of the three slot boards.
#pragma once

#include "Rules/SlotBoard.h"

namespace Slot {

inline constexpr std::array<std::array<int, 5>, 9> kWideLineCells = {{
    {1, 4, 7, 10, 13},
    {0, 3, 6, 9, 12},
    {2, 5, 8, 11, 14},
    {0, 4, 8, 10, 12},
    {2, 4, 6, 10, 14},
    {0, 3, 7, 9, 12},
    {2, 5, 7, 11, 14},
    {1, 5, 8, 11, 13},
    {1, 3, 6, 9, 13},
}};

/// The rows, the columns and the diagonals.
inline constexpr std::array<std::array<int, 3>, 8> kSquareLineCells = {
    {{0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 4, 8}, {2, 4, 6}}};

extern const PayRules kWaterMarginPays;
extern const PayRules kThreeBoardWidePays;
extern const PayRules kThreeBoardSquarePays;

} // namespace Slot

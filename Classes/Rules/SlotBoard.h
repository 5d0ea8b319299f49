/// A slot machine's board, its word on the wire, and the one evaluation that all three boards share.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Slot {

inline constexpr int kSymbolCount = 9;
inline constexpr int kWild = 8;
inline constexpr int kRowCount = 3;
/// The shortest run that pays, and the fewest wilds that give a bonus game.
inline constexpr int kShortestRun = 3;
inline constexpr int kBitsPerCell = 4;
inline constexpr unsigned kCellMask = 0xf;

enum FullKind : int32_t {
    kNotFull = 0,
    kAllThings = 1,    ///< Weapons or props; paid on top of the lines.
    kAllPeople = 2,    ///< Paid on top of the lines.
    kAllOneSymbol = 3, ///< Plus the symbol; paid instead of the lines.
    kAllWild = kAllOneSymbol + kWild,
    kFullKindCount
};

constexpr bool isSymbol(uint8_t cell)
{
    return cell < kSymbolCount;
}

/// Cell i lies on reel i / 3, counted from the left, and in row i % 3, counted from the top.
template <size_t CellCount>
struct Board {
    std::array<uint8_t, CellCount> cells{};

    /// A word from the wire can hold cells that are no symbol. They pay nothing, and have no picture.
    bool isValid() const { return std::ranges::all_of(cells, isSymbol); }
    void output() const {}
    bool operator==(const Board&) const = default;
};

using WideBoard = Board<15>;
using SquareBoard = Board<9>;

struct WinResult {
    struct LineWin {
        int32_t line = 0;
        int32_t symbol = 0;
        int32_t count = 0;
        bool fromLeft = true;
        int64_t win = 0;

        bool operator==(const LineWin&) const = default;
    };

    int64_t bet = 0;
    int64_t win = 0;
    int32_t fullKind = kNotFull;
    int32_t bonusCount = 0;
    std::vector<LineWin> lines; ///< Listed also where a full board is paid instead of them.

    bool operator==(const WinResult&) const = default;
};

/// A spin as a client sees it.
template <typename BoardType>
struct Shown {
    BoardType board;
    WinResult result;
};

/// Symbols that fill a board together.
struct SymbolGroup {
    int first;
    int count;

    constexpr bool holds(int symbol) const { return symbol >= first && symbol < first + count; }
};

/// The cells of a pay line, from left to right.
using Line = std::span<const int>;
/// Multiples of the line stake, by symbol and for runs of three, four and five.
using LinePays = std::array<std::array<int, 3>, kSymbolCount>;
/// Multiples of the whole bet, by `FullKind`.
using FullPays = std::array<int, kFullKindCount>;

/// All in which the boards' evaluations differ. The bet is split evenly over the lines.
struct PayRules {
    std::span<const Line> lines;
    LinePays linePays;
    FullPays fullPays;
    SymbolGroup things;
    SymbolGroup people;
};

WinResult evaluate(std::span<const uint8_t> cells, const PayRules& rules, int64_t bet);

/// Reads cell 0 from the word's lowest four bits.
template <size_t CellCount>
void srn2board(uint64_t word, Board<CellCount>& board)
{
    for (uint8_t& cell : board.cells) {
        cell = word & kCellMask;
        word >>= kBitsPerCell;
    }
}

/// Writes the last cell to the word's lowest four bits, so a client sees the board turned by half a turn. That maps
/// the set of lines onto itself, and lines pay from both ends, so the win is the same.
template <size_t CellCount>
uint64_t board2srn(const Board<CellCount>& board)
{
    uint64_t word = 0;
    for (const uint8_t cell : board.cells)
        word = word << kBitsPerCell | (cell & kCellMask);
    return word;
}

template <typename BoardType>
Shown<BoardType> show(uint64_t word, const PayRules& rules, int64_t bet)
{
    BoardType board;
    srn2board(word, board);
    return {board, evaluate(board.cells, rules, bet)};
}

} // namespace Slot

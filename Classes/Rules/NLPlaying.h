/// The nine-lights ring of animal and lotus cells, its ten result types and what each of them pays.
#pragma once

#include "Rules/RoundTimes.h"
#include "Rules/Wheel.h"

#include <vector>

namespace NLPlaying {

inline constexpr int kRingSize = 28;
inline constexpr int kAnimalCellCount = 24;
inline constexpr int kSpecialIndexCount = 16;
/// What `Kind` holds for a lotus cell.
inline constexpr int kLotusKind = 4;

enum ResultType : int {
    kNoResult = -1,  ///< The cell or the special index is past its table.
    kFourCells = 0,  ///< The cells of `Get4Sea(extra)`.
    kJackpot = 1,    ///< The second cell, and the bet on it times `extra` on top.
    kAllAtPay = 2,   ///< Every area at its pay.
    kNineCells = 3,  ///< The cells of `Get9Lotus(extra)`.
    kAllAtExtra = 4, ///< Every area, at `extra` instead of its pay.
    kOneColor = 5,   ///< All animals in the second cell's colour.
    kTrain = 6,      ///< `extra` animal cells, from the second cell on.
    kLowAnimal = 7,  ///< The second cell's animal, 0 or 1, in all colours.
    kHighAnimal = 8, ///< The second cell's animal, 2 or 3, in all colours.
    kNormal = 9      ///< The light stopped on an animal.
};

// clang-format off
/// The animal, the colour and the bet area of each cell.
inline constexpr std::array<int, kRingSize> Kind =
    { 4,  3, 3, 3,  2, 2, 2,  4, 1, 1, 1, 0, 0, 0,  4,  3, 3, 3,  2, 2, 2,  4, 1, 1, 1, 0, 0, 0};
inline constexpr std::array<int, kRingSize> Color =
    { 3,  2, 1, 0,  2, 1, 0,  3, 2, 1, 0, 2, 1, 0,  3,  2, 1, 0,  2, 1, 0,  3, 2, 1, 0, 2, 1, 0};
inline constexpr std::array<int, kRingSize> BetIndex =
    {-1, 11, 7, 3, 10, 6, 2, -1, 9, 5, 1, 8, 4, 0, -1, 11, 7, 3, 10, 6, 2, -1, 9, 5, 1, 8, 4, 0};

inline constexpr std::array<int, 4> LotusPos = {0, 7, 14, 21};
inline constexpr std::array<int, kAnimalCellCount> AnimalPos =
    {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 22, 23, 24, 25, 26, 27};

/// The result type of each special index.
inline constexpr std::array<int, kSpecialIndexCount> Special = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 8};
/// The other way round: two special indexes for each result type.
inline constexpr std::array<int, 18> SpcecialPos = {0, 8, 1, 9, 2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 7, 15, 15};
// clang-format on

/// The result phase lasts as long as its result takes to show and to pay out: `Server::resultSeconds`.
inline constexpr Rules::RoundTimes kRoundTimes{.betting = 20, .closed = 4};

struct PlayResult {
    uint32_t pos = 0;     ///< The cell where the light stops.
    uint32_t special = 0; ///< The special index; it counts only on a lotus.
    uint32_t pos2 = 0;    ///< The second cell.
    uint32_t extra = 0;   ///< A multiplier, a count or a seed, by result type.

    bool operator==(const PlayResult&) const = default;
};

using BetInfo = Rules::AreaAmounts;

struct WinInfo {
    Rules::AreaAmounts areas{};
    int64_t jackpot = 0;

    int64_t total() const { return Rules::plus(Rules::sum(areas), jackpot); }
    bool operator==(const WinInfo&) const = default;
};

constexpr int GetBetIndex(int kind, int color)
{
    return Rules::areaOf(kind, color);
}

constexpr int GetKind(int area)
{
    return Rules::kindOf(area);
}

constexpr int GetColor(int area)
{
    return Rules::colorOf(area);
}

/// Whether a result from the wire can be shown: its cells and special index are in their tables, a second cell that
/// must name an animal is no lotus, and a train is no longer than the ring.
bool isValid(const PlayResult& result);

/// The areas that a result pays; none if a cell or the special index is not one that its type can have.
Rules::AreaSet winningAreas(const PlayResult& result);

/// The animal cells of a train in the order it covers them, once round the ring at most.
std::vector<int> trainCells(uint32_t head, uint32_t length);

namespace Client {

/// The twelve multipliers. A pay type past the three rows gives row 0.
const int* getPayTable(unsigned payType);

WinInfo play(const PlayResult& result, unsigned char payType, const BetInfo& bets);

/// A `ResultType`.
int GetResultType(uint32_t pos, uint32_t special);

/// Four, or nine, different animal cells in ring order. The same seed gives the same cells everywhere.
std::vector<int> Get4Sea(uint32_t seed);
std::vector<int> Get9Lotus(uint32_t seed);

} // namespace Client

} // namespace NLPlaying

/// The car game's ring, its seven result kinds and what each of them pays.
#pragma once

#include "Rules/RoundTimes.h"
#include "Rules/Wheel.h"

#include <vector>

namespace CarPlaying {

inline constexpr int kRingSize = 24;

/// The car and the colour at each ring position. Every area lies on two positions.
// clang-format off
inline constexpr std::array<int, kRingSize> CarKind =
    {3, 2, 2, 2, 1, 1, 1, 0, 0, 0, 3, 3, 3, 2, 2, 2, 1, 1, 1, 0, 0, 0, 3, 3};
inline constexpr std::array<int, kRingSize> ColorNo =
    {0, 2, 1, 0, 2, 1, 0, 2, 1, 0, 2, 1, 0, 2, 1, 0, 2, 1, 0, 2, 1, 0, 2, 1};
// clang-format on

enum ResultKind : int32_t {
    kSingle = 0,     ///< The first position's area, at its pay plus the value.
    kOneCar = 1,     ///< The first position's car in all colours.
    kOneColor = 2,   ///< All cars in the first position's colour.
    kAllAtValue = 3, ///< Every area, at the value instead of its pay.
    kScatter = 4,    ///< The area of every listed position.
    kTrain = 5,      ///< As many positions as the value, from the first on.
    kAllAtPay = 6,   ///< Every area at its pay.
    kResultKindCount
};

struct BetIndex {
    int32_t index = 0;

    void set(int car, int color) { index = Rules::areaOf(car, color); }
    int getCarKind() const { return Rules::kindOf(index); }
    int getColorKind() const { return Rules::colorOf(index); }
};

using BetInfo = Rules::AreaAmounts;
using WinInfo = Rules::AreaAmounts;

struct Result {
    int32_t kind = kSingle;
    std::vector<int32_t> positions;
    int32_t value = 0;

    bool operator==(const Result&) const = default;
};

constexpr bool isOnRing(int64_t position)
{
    return position >= 0 && position < kRingSize;
}

/// A train longer than the ring would light lamps twice over.
constexpr bool fitsOnRing(int64_t kind, int64_t value)
{
    return kind != kTrain || value <= kRingSize;
}

constexpr int areaAt(int position)
{
    return Rules::areaOf(CarKind.at(position), ColorNo.at(position));
}

/// The result phase lasts as long as its result takes to show: `resultSeconds`.
inline constexpr Rules::RoundTimes kRoundTimes{.betting = 20, .closed = 5};

/// A single stop with nothing extra: the light runs, the winners' cars show and the panel pays.
inline constexpr int kPlainResultSeconds = 33;
/// A result that first shows a special's title, or fills and clears the ring.
inline constexpr int kSpecialResultSeconds = 38;
/// A scatter or a train, whose light stops at several positions before the cars show.
inline constexpr int kManyStopsResultSeconds = 56;

/// The length of the result phase: as long as the screens take to show that result and to pay it out.
constexpr int resultSeconds(const Result& result)
{
    if (result.kind == kScatter || result.kind == kTrain)
        return kManyStopsResultSeconds;
    return result.kind == kSingle && result.value == 0 ? kPlainResultSeconds : kSpecialResultSeconds;
}

/// Whether a result from the wire can be shown: its kind is known, it has the positions that the kind needs, they are
/// on the ring, and it lights no more lamps than the ring has.
bool isValid(const Result& result);

/// The areas that a result pays; none if its kind is unknown, or a position is missing or off the ring.
Rules::AreaSet winningAreas(const Result& result);

namespace Common {

/// A number past the three tables gives table 0.
const Rules::AreaPays& getPayTable(unsigned payNo);

/// The flag has no effect.
WinInfo checkWin(const Result& result, unsigned payNo, const BetInfo& bets, bool test);

} // namespace Common

namespace Client {

WinInfo play(const Result& result, unsigned char payNo, const BetInfo& bets);

} // namespace Client

} // namespace CarPlaying

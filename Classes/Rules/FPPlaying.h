/// The forest party's ring of beasts, its coloured lamps, its result word and what a result pays.
#pragma once

#include "Rules/RoundTimes.h"
#include "Rules/Wheel.h"

#include <vector>

namespace FPPlaying {

/// Betting opens with the show of the lamps' colours and of the pays, in its seconds above the last 20, which alone
/// take bets.
inline constexpr Rules::RoundTimes kRoundTimes{.betting = 24, .closed = 4};
/// The result phase, whatever the kind: the spin and the close-up, the panel's payout and the way back to the far view.
inline constexpr int kResultSeconds = 42;

/// The number of beasts on the ring, and of lamps.
inline constexpr int kRingSize = 24;

/// The beast on each ring position.
// clang-format off
inline constexpr std::array<int, kRingSize> BeastType =
    {3, 1, 0, 2, 0, 1, 0, 3, 1, 0, 1, 2, 3, 1, 0, 2, 0, 1, 0, 3, 0, 1, 0, 2};
// clang-format on

enum ResultKind : int32_t {
    kNormal = 0,   ///< The beast in the lamp's colour. An unknown kind counts as this one.
    kOneBeast = 1, ///< The beast in all colours.
    kOneColor = 2, ///< All beasts in the lamp's colour.
    kDouble = 3,   ///< As a normal result, at twice the pay.
    kResultKindCount
};

using BetInfo = Rules::AreaAmounts;
struct WinInfo : Rules::AreaAmounts {};

struct Result {
    int32_t colorIndex = 0; ///< The winning lamp.
    int32_t beastIndex = 0; ///< The winning ring position.
    int32_t color = 0;
    int32_t beast = 0;
    int32_t special = kNormal;

    bool operator==(const Result&) const = default;
};

/// What a history byte holds.
struct History {
    int color = 0;
    int beast = 0;
    int special = kNormal;

    bool operator==(const History&) const = default;
};

uint32_t makeResultWord(int kind, int lamp, int position);
/// Whether the lamp and the position of a result word from the wire are on the ring.
bool isValid(uint32_t resultWord);
uint8_t makeHistoryCode(const Result& result);

Rules::AreaSet winningAreas(const Result& result);

namespace Client {

/// The colours of a round's lamps. All three occur.
std::vector<int> getColorsType(uint32_t seed);

/// Throws std::out_of_range for a position or a lamp past the ring.
Result getResult(uint32_t word, const std::vector<int>& colors);

/// Throws std::out_of_range for a pay type past the three rows.
std::vector<int> getPays(unsigned payType);

WinInfo checkWin(const Result& result, std::span<const int> pays, BetInfo bets);

History getHistory(uint8_t code);

} // namespace Client

/// Diagnostic lines on the standard output.
void print(const Result& result);
void print(const BetInfo& bets);
void print(const WinInfo& wins);
void print(const std::vector<int>& numbers);

} // namespace FPPlaying

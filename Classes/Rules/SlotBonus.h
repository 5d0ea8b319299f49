/// The bonus game of both slots: a light runs round a ring of symbols while four cards are turned inside it.
#pragma once

#include "Rules/Draw.h"
#include "Rules/SlotBoard.h"

namespace Slot {

inline constexpr int kBonusRingSize = 24;
/// A round that stops on this symbol costs a life.
inline constexpr uint8_t kExitSymbol = 0;

// clang-format off
inline constexpr std::array<uint8_t, kBonusRingSize> kBonusRing =
    {0, 7, 3, 1, 2, 5, 0, 6, 4, 1, 3, 5, 0, 7, 1, 2, 4, 6, 0, 3, 1, 8, 2, 4};
// clang-format on

/// What each card that matches the ring's symbol pays, in bets.
inline constexpr std::array<int, kSymbolCount> kBonusValues = {0, 2, 5, 10, 20, 50, 70, 100, 200};

/// Which neighbouring cards are equal.
enum NeighbourKind : uint8_t { kNoNeighbours = 0, kLeftThree = 1, kRightThree = 2, kAllFour = 3 };

struct BonusResult {
    struct Each {
        std::array<uint8_t, 4> cards{};
        uint8_t symbol = 0;
        uint8_t position = 0;
        uint8_t kind = kNoNeighbours;
        int64_t win = 0;

        /// A word from the wire can hold values that are no symbol, which pay nothing, or a position past the ring.
        bool isValid() const;
        bool operator==(const Each&) const = default;
    };

    int64_t bet = 0;
    int64_t total = 0;
    int32_t games = 0;
    std::vector<Each> rounds;

    bool operator==(const BonusResult&) const = default;
};

/// Values the rounds that a server sent, one word each.
BonusResult brn2bonus(const std::vector<uint32_t>& words, int64_t bet, int32_t games);

std::vector<uint32_t> bonus2brn(const BonusResult& bonus);

/// Draws rounds until the lives are lost. None is lost before a round has paid, so a bet must be above 0: any other
/// gives no rounds.
BonusResult playBonus(int64_t bet, int32_t lives, velk::Random& random = CasinoRandom);

} // namespace Slot

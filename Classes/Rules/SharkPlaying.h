/// The gold-shark ring of birds, beasts and sharks, its pay tables and what a result pays.
#pragma once

#include "Rules/Draw.h"
#include "Rules/RoundTimes.h"
#include "Rules/Wheel.h"

namespace SharkPlaying {

inline constexpr int kRingSize = 28;
inline constexpr int kPayRowCount = 6;
/// A pay type is its row plus this many times the number of raises of the golden shark's pay.
inline constexpr int kPayTypesPerRaise = 8;
/// The shark lamp of a round in which none lit.
inline constexpr uint8_t kNoShark = 0xff;

/// Areas 0 to 9 are the species: four birds, four beasts and the two sharks.
enum Area : int { kFirstBeast = 4, kSilverShark = 8, kGoldenShark = 9, kAllBirds = 10, kAllBeasts = 11 };
inline constexpr int kAnimalCount = 8;
inline constexpr int kSpeciesCount = 10;

// clang-format off
inline constexpr std::array<const char*, Rules::kAreaCount> Names =
    {"swallow", "pigeon", "peacock", "Kuro", "bunny", "monkey", "kitty", "Simba", "sharkA", "sharkG", "BIRDS", "BEASTS"};

/// The species on each lamp.
inline constexpr std::array<int, kRingSize> SpeciesInRoundPos =
    {9, 7, 7, 7, 8, 6, 6, 9, 5, 5, 8, 4, 4, 4, 9, 0, 0, 0, 8, 1, 1, 9, 2, 2, 8, 3, 3, 3};
// clang-format on

/// The multiplier of each species, by row.
inline constexpr std::array<std::array<int, kSpeciesCount>, kPayRowCount> NPays = {{
    {6, 8, 8, 12, 6, 8, 8, 12, 24, 24},
    {6, 6, 12, 12, 6, 6, 12, 12, 24, 24},
    {4, 8, 12, 24, 4, 8, 12, 24, 24, 24},
    {4, 6, 24, 24, 4, 6, 24, 24, 24, 24},
    {3, 12, 24, 24, 3, 12, 24, 24, 24, 24},
    {4, 8, 12, 24, 4, 8, 12, 24, 24, 24},
}};

/// The multiplier of each area.
struct PayTable : Rules::AreaPays {
    /// What is shown before the first round: 1 on every species.
    PayTable();
    /// A row past the table is row 0.
    explicit PayTable(uint8_t payType);
};

struct PlayResult {
    uint8_t endLamp = 0;
    uint8_t sharkLamp = kNoShark;

    bool operator==(const PlayResult&) const = default;
};

using BetInfo = Rules::AreaAmounts;

struct WinInfo {
    int64_t totalWin = 0;
    int64_t totalBet = 0;
    int64_t animalWin = 0;
    int64_t sharkWin = 0;
    int64_t jackpotWin = 0;
    bool hasJackpot = false;
    bool hasShark = false;
    int32_t animalSpecies = 0;
    int32_t sharkSpecies = 0;

    bool operator==(const WinInfo&) const = default;
};

/// The result phase lasts `resultSeconds`: the run, the stop's show and the panel's payout.
inline constexpr Rules::RoundTimes kRoundTimes{.betting = 20, .closed = 4};
inline constexpr int kPlainResultSeconds = 26;
/// The forecast, a stop on the shark with its jackpot and its fence, and a second run to the animal.
inline constexpr int kSharkResultSeconds = 45;

constexpr int resultSeconds(PlayResult result)
{
    return result.sharkLamp == kNoShark ? kPlainResultSeconds : kSharkResultSeconds;
}

constexpr bool IsBird(int species)
{
    return species < kFirstBeast;
}

constexpr bool IsBeast(int species)
{
    return species >= kFirstBeast && species < kAnimalCount;
}

/// Whether the lamps of a result from the wire are on the ring.
constexpr bool isValid(PlayResult result)
{
    return result.endLamp < kRingSize && (result.sharkLamp < kRingSize || result.sharkLamp == kNoShark);
}

namespace Client {

PayTable payTable(uint8_t payType);

/// A result that is not valid wins nothing.
WinInfo play(PlayResult result, const BetInfo& bets, uint8_t payType, uint8_t jpTimes);

/// A jackpot multiplier from 6 to 98.
int getPersonalJPTimes(velk::Random& random = CasinoRandom);

} // namespace Client

} // namespace SharkPlaying

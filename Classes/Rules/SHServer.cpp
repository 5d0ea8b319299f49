/*
 * Sets the draw rules of the slot's server and decides when its two pools are won. Both pools take
 * in the bet first, then combine their own conditions with the pool's being due.
 */
#include "Rules/SHServer.h"

namespace SHPlaying {

namespace {

constexpr Slot::DrawRules kDrawRules{
    .pays = Slot::kWaterMarginPays,
    .fullChance = 0.002f,
    .cardWeights = {{{170, 160, 160, 130, 120, 100, 80, 40, 40}, {165, 150, 140, 130, 120, 100, 90, 60, 45}}},
    .highestFullKind = {7, 8, 9, 10, 11, 100},
    .redrawsHighestKind = false,
    .bonusPercent = {92, 95, 96, 97, 98, 100},
};

/// By level; a level that is not listed counts as 0.
constexpr std::array kBigPoolChances = {0.2f, 0.4f, 0.8f, 1.0f};
constexpr float kHighestWinnerRate = 0.98f;

bool isBehind(int64_t payout, int64_t stake)
{
    return GetPlayerRate(payout, stake) <= kHighestWinnerRate;
}

} // namespace

Server::Server(velk::Random& random) : Slot::Server<Board>(kDrawRules, random) {}

bool BigJP::play(int64_t bet, int level, int /*unused*/, int64_t payout, int64_t stake, bool forced)
{
    feed(bet);
    // Forcing skips the chance and the rate test, but the pool must still be due.
    if (forced)
        return isDue();
    // Level 3 passes with chance 1.0; levels -1 and 7 both use 0.2.
    const bool listed = level >= 0 && level < std::ssize(kBigPoolChances);
    return drawPasses(kBigPoolChances[listed ? level : 0]) && isBehind(payout, stake) && isDue();
}

bool LitJP::play(int64_t bet, int /*unused*/, int64_t payout, int64_t stake, bool forced)
{
    feed(bet);
    return (forced || isBehind(payout, stake)) && isDue();
}

} // namespace SHPlaying

/*
 * Gives the shared slot draw the odds of the two boards, and decides when a bet wins a jackpot.
 * Each pool is fed first, damped by how far the player is ahead, and then tested, so a bet can
 * itself push the pool over its threshold. A win is only reported: the sum stays in the pool until
 * `collect` takes its share.
 */
#include "Rules/YZMServer.h"

#include <cmath>
#include <cstdio>

namespace YZMPlaying {

namespace {

constexpr float kFullChance = 0.005f;
// 100 is above every kind, so level 5 has no limit.
constexpr std::array<int, Slot::kLevelCount> kHighestFullKind = {6, 7, 8, 9, 10, 100};
constexpr std::array<int, Slot::kLevelCount> kBonusPercent = {100, 100, 100, 100, 100, 100};

// Each row of weights adds up to 1000. The tight row moves ten of them from symbol 8 to symbol 0.
constexpr Slot::DrawRules kWideDrawRules{
    .pays = Slot::kThreeBoardWidePays,
    .fullChance = kFullChance,
    .cardWeights = {{{175, 160, 140, 130, 120, 100, 90, 50, 35}, {165, 160, 140, 130, 120, 100, 90, 50, 45}}},
    .highestFullKind = kHighestFullKind,
    .redrawsHighestKind = true,
    .bonusPercent = kBonusPercent,
};

// Here the tight row moves ten from symbol 7 to symbol 1.
constexpr Slot::DrawRules kSquareDrawRules{
    .pays = Slot::kThreeBoardSquarePays,
    .fullChance = kFullChance,
    .cardWeights = {{{190, 180, 160, 130, 100, 70, 60, 50, 60}, {190, 170, 160, 130, 100, 70, 60, 60, 60}}},
    .highestFullKind = kHighestFullKind,
    .redrawsHighestKind = true,
    .bonusPercent = kBonusPercent,
};

constexpr std::array<float, Slot::kLevelCount> kBigPoolChances = {0.0f, 0.2f, 0.5f, 0.7f, 0.8f, 1.0f};
constexpr std::array<float, Slot::kLevelCount> kSmallPoolChances = {0.3f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};

constexpr double kRateCushion = 100000;
constexpr float kDampingPower = 10;
constexpr float kLeastDamping = 0.5f;
constexpr float kMostDamping = 20;
constexpr float kDampingPerLevel = 3;

constexpr int kDiagnosticLines = 12;

/// 1 for a player who is even, and rising steeply for one who is ahead.
float dampingOf(int64_t payout, int64_t stake)
{
    const auto rate =
        static_cast<float>((static_cast<double>(payout) + kRateCushion) / (static_cast<double>(stake) + kRateCushion));
    // Totals of 120000 paid on 100000 staked rate 1.1, which gives a damping of about 2.6. The
    // upper bound is reached at a rate near 1.35, the lower one near 0.93.
    return std::clamp(std::pow(rate, kDampingPower), kLeastDamping, kMostDamping);
}

// Level 1 passes a damping up to 3, a rate of about 1.12. Level 0 passes none, since damping is at
// least 0.5.
bool levelAllows(int level, float damping)
{
    return damping <= kDampingPerLevel * static_cast<float>(level);
}

} // namespace

Server::Server(velk::Random& random) : Slot::Server<Board>(kWideDrawRules, random) {}

Server33::Server33(velk::Random& random) : Slot::Server<Board33>(kSquareDrawRules, random) {}

// Hides the base's `play` and does not override it, so a call through a reference to the base
// still obeys the switch.
Slot::Spin Server33::play(int64_t bet, bool /*highLevels*/, int level, int64_t payout, int64_t stake)
{
    return Slot::Server<Board33>::play(bet, true, level, payout, stake);
}

bool BigJP::play(int64_t bet, int /*unused*/, int level, int64_t payout, int64_t stake)
{
    level = Slot::clampLevel(level);
    const float damping = dampingOf(payout, stake);
    feed(bet, damping);
    return drawPasses(kBigPoolChances[level]) && levelAllows(level, damping) && isDue();
}

bool LitJP::play(int64_t bet, int level, int64_t payout, int64_t stake)
{
    level = Slot::clampLevel(level);
    const float damping = dampingOf(payout, stake);
    feed(bet, damping);
    // Passing one level more lets even level 0 win here, up to a damping of 3.
    if (mode() == 0)
        return levelAllows(level + 1, damping) && isDue();
    return levelAllows(level, damping) && drawPasses(kSmallPoolChances[level]) && isDue();
}

// Compares nothing itself; whoever runs it has to read the pairs.
void test33Board(velk::Random& random)
{
    for (int line = 0; line < kDiagnosticLines; ++line) {
        const uint32_t word = random.next();
        Board33 board;
        srn2board(word, board);
        std::printf("%lld %lld\n", static_cast<long long>(word), static_cast<long long>(board2srn(board)));
    }
}

} // namespace YZMPlaying

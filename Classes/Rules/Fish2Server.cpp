/*
 * Decides whether a hit kills a fish and what it wins. `play` turns away fish that are not open,
 * then draws a ticket or hands the hit to `drawWin`, which scales the fair chance by the player's
 * luck and, in a streak, by how that streak stands. Luck is renewed only outside streaks, from the
 * payout so far or at random. Streak, luck and countdowns live in the caller's `PlayerState`,
 * while the hit counters are shared by all servers.
 */
#include "Rules/Fish2Server.h"

#include "Rules/Amounts.h"
#include "Rules/FishSettlement.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

namespace Fish2Playing {

namespace {

constexpr int64_t kSumUnit = 1'000'000'000;
/// Added to both totals, so that the first hits do not swing their ratio.
constexpr float kRatioCushion = 100000;
constexpr float kLeastLuckBase = 1.1f;
constexpr float kMostLuckBase = 2.0f;
constexpr float kLeastLuck = 0.2f;
constexpr float kMostLuck = 2.0f;
constexpr float kLeastRandomLuck = 0.8f;
constexpr float kStreakFactor = 1.5f;

std::atomic<long long> sStreakHits = 0;
std::atomic<long long> sLuckHits = 0;

/// Stops at 0, which the rules treat like anything below it.
void countDown(int32_t& counter)
{
    counter = std::max(counter, 1) - 1;
}

} // namespace

void Fish2Server::initialize_1(float rate, float refresh, float specialPercent, float spread, int luckRange,
                               int streakRange, int cycleRange)
{
    mRate = rate;
    mRefresh = refresh;
    mSpecial = specialPercent * 0.01f;
    // The base must exceed 1 for luck to rise as the payout falls behind. A spread of 1 gives 1.5,
    // 0 gives 1.1 and 4 gives 2.
    mLuckBase = std::clamp(spread * 0.5f + 1, kLeastLuckBase, kMostLuckBase);
    mMaxId = 0;
    mLuckRange = luckRange;
    mStreakRange = streakRange;
    mCycleRange = cycleRange;
}

Fish2::Outcome Fish2Server::play(unsigned fishId, int kind, int bet, int64_t value, const std::vector<unsigned>& linked,
                                 int64_t payout, int64_t stake, std::set<unsigned>& settled, PlayerState& state)
{
    if (!FishSettlement::isOpen(fishId, kind, settled))
        return {};

    Fish2::Outcome outcome;
    if (kind == Fish2::kTicketFish)
        outcome.flag = mRandom.nextFloat() < mSpecial;
    else
        outcome.win = drawWin(kind, bet, value, payout, stake, state);

    // Runs after the draw, so a new streak starts with a later hit. Its length may be 0, and the
    // cycle counts down only on hits outside streaks.
    if (mStreakRange != 0 && state.cycle <= 0) {
        state.streak = Rules::drawBelow(mRandom, mStreakRange);
        state.cycle = 1 + Rules::drawBelow(mRandom, mCycleRange);
    }

    if (outcome.killed()) {
        FishSettlement::record(fishId, linked, settled);
        mMaxId = std::max({mMaxId, fishId, linked.empty() ? 0 : std::ranges::max(linked)});
    }
    return outcome;
}

void Fish2Server::updateSum(int64_t& payout, int64_t& stake) const
{
    Rules::shrinkSums(payout, stake, mRate, kSumUnit);
}

float Fish2Server::getLucky(float payout, float stake) const
{
    // With a base of 1.5, a payout one point behind gives luck 1.5; two points would give 2.25,
    // which is cut to 2.
    const float percentBehind = (mRate - (payout + kRatioCushion) / (stake + kRatioCushion)) * 100;
    return std::clamp(std::pow(mLuckBase, percentBehind), kLeastLuck, kMostLuck);
}

void Fish2Server::debug()
{
    std::printf("%lld %lld\n", sStreakHits.load(), sLuckHits.load());
}

int64_t Fish2Server::drawWin(int kind, int bet, int64_t value, int64_t payout, int64_t stake, PlayerState& state)
{
    const int64_t prize = FishSettlement::drawPrize(mRandom, kind, bet, value);
    float chance = FishSettlement::fairChance(bet, prize);

    const bool inStreak = state.streak > 0;
    if (inStreak) {
        ++sStreakHits;
        // Asks whether the streak would still be behind with this prize paid. With 20 won and 50
        // bet so far, a bet of 10 and a prize of 30 compare 50 with 60, which raises the chance; a
        // prize of 40 lowers it.
        const bool staysBehind = Rules::plus(state.streakWin, prize) < Rules::plus(state.streakBet, bet);
        chance = staysBehind ? chance * kStreakFactor : chance / kStreakFactor;
    } else {
        ++sLuckHits;
        advanceLuck(payout, stake, state);
    }

    const int64_t win = FishSettlement::drawKill(mRandom, kind, chance * state.luck) ? prize : 0;
    if (inStreak) {
        --state.streak;
        state.streakWin = Rules::plus(state.streakWin, win);
        state.streakBet = Rules::plus(state.streakBet, bet);
    }
    return win;
}

void Fish2Server::advanceLuck(int64_t payout, int64_t stake, PlayerState& state)
{
    countDown(state.cycle);
    if (state.luckShots > 0) {
        --state.luckShots;
        return;
    }

    // The luck chosen below holds for this hit and for as many more as are drawn here.
    state.luckShots = Rules::drawBelow(mRandom, mLuckRange);
    if (mRefresh <= 2 * mRandom.nextFloat()) {
        // Works on this call's own copies, so the caller's totals stay as they are.
        updateSum(payout, stake);
        state.luck = getLucky(static_cast<float>(payout), static_cast<float>(stake));
    } else {
        state.luck = kLeastRandomLuck + mRandom.nextFloat();
    }
}

} // namespace Fish2Playing

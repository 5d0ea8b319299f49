/*
 * Keeps a slot room's jackpot pools behind one interface, although the machines' rules take
 * different arguments. A template wraps each pool of the rules, and four small functions fit the
 * common arguments to its `play`. A room has either the shared big pool and two small ones, or a
 * single pool in `mBig`; a null `mFirstSmall` marks the second case. A spin is played on the pools
 * first, and what it wins is taken by a separate `collect`.
 */
#include "server/games/SlotJackpots.h"

#include "Rules/SHServer.h"
#include "Rules/YZMServer.h"

#include <cmath>

namespace server {
namespace {

/// The threshold of a pool lies up to twice this many bases above what it holds.
constexpr int64_t kThresholdScale = 100;
/// The three-board small pools leave a little to chance.
constexpr int32_t kChanceMode = 1;

/// Wraps a pool of the rules, whose `play` differs between the machines.
template <class Pool, auto playOf>
class PoolOf final : public SlotPool {
public:
    PoolOf(velk::Random& random, int64_t base, int64_t start) : mPool(random) { open(base, start); }

    // The rules run before `forced` is looked at, so a forced spin still feeds the pool. The other
    // order would skip the feed.
    bool play(int64_t bet, int level, int64_t payout, int64_t stake, bool forced) override
    {
        // The rules' own forcing lets a due pool go to a player who is ahead; a pool forced from outside goes at once.
        return playOf(mPool, bet, level, payout, stake, false) || forced;
    }
    int64_t collect() override { return mPool.collect(); }
    int64_t value() const override { return int64_t(std::floor(mPool.pool())); }

private:
    // Pools derived from `Slot::SmallPool` take a chance mode that the others lack. The choice
    // falls at compile time, so the branch not taken need not fit the pool's `init`.
    void open(int64_t base, int64_t start)
    {
        if constexpr (std::is_base_of_v<Slot::SmallPool, Pool>)
            mPool.init(base, kChanceMode, kThresholdScale, double(start));
        else
            mPool.init(base, kThresholdScale, double(start));
    }

    Pool mPool;
};

bool playWaterMarginBig(SHPlaying::BigJP& pool, int64_t bet, int level, int64_t payout, int64_t stake, bool forced)
{
    return pool.play(bet, level, 0, payout, stake, forced);
}

// The level has no part in this pool; the unnamed parameter just keeps the signature common.
bool playWaterMarginSmall(SHPlaying::LitJP& pool, int64_t bet, int, int64_t payout, int64_t stake, bool forced)
{
    return pool.play(bet, 0, payout, stake, forced);
}

bool playThreeBoardBig(YZMPlaying::BigJP& pool, int64_t bet, int level, int64_t payout, int64_t stake, bool)
{
    return pool.play(bet, 0, level, payout, stake);
}

bool playThreeBoardSmall(YZMPlaying::LitJP& pool, int64_t bet, int level, int64_t payout, int64_t stake, bool)
{
    return pool.play(bet, level, payout, stake);
}

} // namespace

std::unique_ptr<SlotPool> SlotPool::make(GameKind game, bool big, int64_t base, int64_t start, velk::Random& random)
{
    if (game == kGameWaterMargin && big)
        return std::make_unique<PoolOf<SHPlaying::BigJP, playWaterMarginBig>>(random, base, start);
    if (game == kGameWaterMargin)
        return std::make_unique<PoolOf<SHPlaying::LitJP, playWaterMarginSmall>>(random, base, start);
    if (big)
        return std::make_unique<PoolOf<YZMPlaying::BigJP, playThreeBoardBig>>(random, base, start);
    return std::make_unique<PoolOf<YZMPlaying::LitJP, playThreeBoardSmall>>(random, base, start);
}

SlotJackpots::SlotJackpots(GameKind game, std::shared_ptr<SlotPool> big, const SlotCasinoInfo& room, bool special,
                           velk::Random& random)
{
    const int64_t base = room.chips[0];
    // The shared `big` goes unused here, and both small pointers stay null, which the other
    // methods take as the sign of a single pool.
    if (special) {
        mBig = SlotPool::make(game, true, base, room.firstSmallPool, random);
        return;
    }
    mBig = std::move(big);
    mFirstSmall = SlotPool::make(game, false, base, room.firstSmallPool, random);
    mSecondSmall = SlotPool::make(game, false, base, room.secondSmallPool, random);
}

// Where there are no small pools, their kinds lead to the big one, so the result always refers to
// a pool that exists.
SlotPool& SlotJackpots::pool(SlotJackpotKind kind) const
{
    if (kind == kJackpotFirstSmall && mFirstSmall)
        return *mFirstSmall;
    if (kind == kJackpotSecondSmall && mSecondSmall)
        return *mSecondSmall;
    return *mBig;
}

std::optional<SlotJackpotKind> SlotJackpots::play(int64_t bet, int level, int64_t payout, int64_t stake,
                                                  std::optional<SlotJackpotKind> forced)
{
    // The special room's one pool answers to any kind, and is always won as the big one.
    if (!mFirstSmall && forced)
        forced = kJackpotBig;
    std::optional<SlotJackpotKind> won;
    for (const SlotJackpotKind kind : {kJackpotBig, kJackpotFirstSmall, kJackpotSecondSmall}) {
        // Without this, one spin would feed the single pool three times, as `pool` leads all three
        // kinds to it.
        if (kind != kJackpotBig && !mFirstSmall)
            break;
        // `play` stands before `!won` so that the later pools are fed even after a win. If two
        // fall due on one spin, the first in the loop's order is reported, and the other is not
        // collected.
        if (pool(kind).play(bet, level, payout, stake, forced == kind) && !won)
            won = kind;
    }
    return won;
}

int64_t SlotJackpots::collect(SlotJackpotKind kind)
{
    return pool(kind).collect();
}

SlotPoolsBody SlotJackpots::values() const
{
    const int64_t big = mBig->value();
    if (!mFirstSmall)
        return {big, big, big};
    return {big, mFirstSmall->value(), mSecondSmall->value()};
}

void SlotJackpots::describe(SlotCasinoInfo& room, int64_t& bigPool) const
{
    const SlotPoolsBody pools = values();
    room.firstSmallPool = pools.firstSmallPool;
    room.secondSmallPool = pools.secondSmallPool;
    // A room with its own single pool leaves the game-wide figure alone.
    if (mFirstSmall)
        bigPool = pools.bigPool;
}

} // namespace server

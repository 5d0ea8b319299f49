/*
 * Keeps a pool's sum and its threshold in step. Opening and paying out both end by drawing a new
 * threshold above the sum as it then stands, so the sum must be set first; feeding moves the sum
 * alone.
 */
#include "Rules/SlotPool.h"

namespace Slot {

namespace {

/// Two percent in single precision, which is a little less: 1000 feeds 19.9999996, not 20.
constexpr double kContribution = 0.02f;

} // namespace

void Pool::open(int64_t base, int64_t scale, double start)
{
    mBase = base;
    mScale = scale;
    const auto spread = static_cast<float>(scale);
    mPool = start != 0 ? start : (mRandom.nextFloat() * spread + spread) * static_cast<float>(base);
    drawThreshold();
}

void Pool::feed(int64_t bet, float damping)
{
    // Damping divides the growth: a bet of 1000 at damping 2 adds about 10.
    mPool += static_cast<double>(bet) * kContribution / damping;
}

int64_t Pool::payOut(double share)
{
    // The payout drops its fraction, while the pool loses the exact share: 1001 at 0.25 pays 250
    // and keeps 750.75.
    const auto amount = static_cast<int64_t>(mPool * share);
    mPool *= 1 - share;
    drawThreshold();
    return amount;
}

void Pool::drawThreshold()
{
    mThreshold = mPool + 2 * mRandom.nextFloat() * static_cast<float>(mScale) * static_cast<float>(mBase);
}

void SmallPool::init(int64_t base, int32_t mode, int64_t scale, double start)
{
    mMode = mode;
    open(base, scale, start);
}

} // namespace Slot

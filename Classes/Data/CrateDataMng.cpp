/*
 * Stores a start time instead of a countdown, so the rest is worked out whenever asked.
 */
#include "Data/CrateDataMng.h"

#include "Data/Lookup.h"
#include "velk/Clock.h"

void CrateDataMng::reset(int number, int restSeconds)
{
    mCurrent = number > 0 && hasIndex(mCrates, number - 1) ? number - 1 : kNoCrate;
    mStart = velk::Clock::wallSeconds();
    // At 1000, a wait of 300 with 100 left starts at 800.
    if (mCurrent != kNoCrate)
        mStart = mStart + restSeconds - mCrates[mCurrent].waitSeconds;
}

int CrateDataMng::getRestTime() const
{
    if (!hasIndex(mCrates, mCurrent))
        return 0;
    const int64_t waited = velk::Clock::wallSeconds() - mStart;
    return static_cast<int>(std::max<int64_t>(mCrates[mCurrent].waitSeconds - waited, 0));
}

/*
 * Answers every time query either from the system or, while a ManualClock lives, from one shared
 * counter that only advance moves. Wall time is that counter plus a fixed offset, so all the times
 * move together. The state is atomic because any thread may ask.
 */
#include "velk/Clock.h"

#include "velk/Exception.h"

#include <atomic>
#include <ctime>

namespace velk {
namespace {

using Clock::Duration;
using Seconds = std::chrono::duration<double>;

// Not zero, which callers use for "never".
constexpr Duration kManualStart = std::chrono::hours(1);

std::atomic<bool> isManual = false;
std::atomic<Duration::rep> manualTime = 0;
std::atomic<Duration::rep> manualWallOffset = 0;

} // namespace

Duration Clock::wall()
{
    return isManual ? Duration(manualWallOffset + manualTime) : std::chrono::system_clock::now().time_since_epoch();
}

int64_t Clock::wallSeconds()
{
    // Floor rounds towards the past even before 1970: -0.5 seconds gives -1, not 0.
    return std::chrono::floor<std::chrono::seconds>(wall()).count();
}

Duration Clock::steady()
{
    return isManual ? Duration(manualTime.load()) : std::chrono::steady_clock::now().time_since_epoch();
}

Duration Clock::processor()
{
    using Ticks = std::chrono::duration<std::clock_t, std::ratio<1, CLOCKS_PER_SEC>>;
    return isManual ? Duration(manualTime.load()) : Ticks(std::clock());
}

double Clock::processorSeconds()
{
    return Seconds(processor()).count();
}

ManualClock::ManualClock(int64_t wallSeconds)
{
    if (isManual)
        throw Exception("another manual clock is in use");
    manualTime = kManualStart.count();
    // The counter starts at one hour, so the offset is the wanted time less 3600 seconds, and
    // wall() begins exactly at wallSeconds.
    manualWallOffset = (std::chrono::seconds(wallSeconds) - kManualStart).count();
    // Set last, so that a thread which sees the manual mode also finds both values ready.
    isManual = true;
}

ManualClock::~ManualClock()
{
    isManual = false;
}

void ManualClock::advance(Duration time)
{
    manualTime += time.count();
}

void ManualClock::advanceSeconds(double seconds)
{
    advance(std::chrono::round<Duration>(Seconds(seconds)));
}

} // namespace velk

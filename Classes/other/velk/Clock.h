#pragma once

#include <chrono>
#include <cstdint>

namespace velk {

/// The one source of time, for any thread. It is the system's, unless a ManualClock exists.
namespace Clock {

using Duration = std::chrono::nanoseconds;

/// Time since 1970 in UTC. It can jump.
Duration wall();
int64_t wallSeconds();

/// Time since an arbitrary start. It never goes back.
Duration steady();

/// Processor time used by the process.
Duration processor();
double processorSeconds();

} // namespace Clock

/// While it lives, Clock stands still between calls of advance(), which moves all three times alike. One at a time.
class ManualClock {
public:
    /// Noon of 2024-01-15 in UTC.
    static constexpr int64_t kDefaultStart = 1'705'320'000;

    explicit ManualClock(int64_t wallSeconds = kDefaultStart);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void advance(Clock::Duration time);
    void advanceSeconds(double seconds);
};

} // namespace velk

/// When something was last fetched from the server, by the device's clock.
#pragma once

#include "velk/Clock.h"

#include <cstdint>

class RefreshStamp {
public:
    void touch() { mTime = velk::Clock::wallSeconds(); }
    /// Back to "never fetched".
    void expire() { mTime = 0; }

    bool isOlderThan(int64_t seconds) const { return velk::Clock::wallSeconds() - mTime > seconds; }

private:
    int64_t mTime = 0;
};

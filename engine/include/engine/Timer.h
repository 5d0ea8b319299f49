/// What `Node::schedule` takes.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>

namespace engine {

inline constexpr uint32_t kEndless = UINT32_MAX;

struct Timing {
    /// Seconds between runs; 0 is every frame. The remainder of a frame carries over.
    float interval = 0;
    /// Runs after the first: n repeats are n + 1 runs.
    uint32_t repeats = kEndless;
    /// Seconds until the first run; 0 stands for one interval.
    float delay = 0;
};

/// A callable that takes the seconds since its last run, or nothing.
class TimerCallback {
public:
    template <std::invocable<float> F>
    TimerCallback(F callback) : mCallback(std::move(callback))
    {}
    template <std::invocable F>
    TimerCallback(F callback) : mCallback([callback = std::move(callback)](float) mutable { callback(); })
    {}

    void operator()(float seconds) const { mCallback(seconds); }

private:
    std::function<void(float)> mCallback;
};

} // namespace engine

#pragma once

/// What benchmarks time and print with.

#include <functional>
#include <string_view>

namespace bench {

/// Prints one `name value` line.
void report(std::string_view name, double value);

/// The time that one call takes, for each of two pieces of work.
struct Comparison {
    double subject = 0;
    double baseline = 0;

    double ratio() const { return subject / baseline; }
};

/// Seconds of processor time that one call of the work takes, the best of several batches.
double secondsPerCall(const std::function<void()>& work);

/// Seconds of processor time. Times both in alternating batches and keeps the best batch of each, so that a busy
/// machine slows them alike.
Comparison compare(const std::function<void()>& subject, const std::function<void()>& baseline);

/// The median of what each of the two returns, over many alternating calls: for work that times itself, as work that
/// is spread over threads must.
Comparison compareMedians(const std::function<double()>& subject, const std::function<double()>& baseline);

/// Keeps the optimiser from dropping the work that produced `value`.
void keep(const auto& value)
{
    asm volatile("" : : "g"(&value) : "memory");
}

} // namespace bench

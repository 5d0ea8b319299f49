#pragma once

/// What benchmarks time and print with.

#include <functional>
#include <string_view>

namespace bench {

/// Prints one `name value` line.
void report(std::string_view name, double value);

/// Seconds of processor time for one call of each of two pieces of work.
struct Comparison {
    double subject = 0;
    double baseline = 0;

    double ratio() const { return subject / baseline; }
};

/// Times both in alternating batches and keeps the best batch of each, so that a busy machine slows them alike.
Comparison compare(const std::function<void()>& subject, const std::function<void()>& baseline);

/// Keeps the optimiser from dropping the work that produced `value`.
void keep(const auto& value)
{
    asm volatile("" : : "g"(&value) : "memory");
}

} // namespace bench

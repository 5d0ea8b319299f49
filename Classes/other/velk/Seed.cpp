/*
 * Gives the fixed seed if there is one, else the wall clock's seconds.
 */
#include "velk/Seed.h"

#include "velk/Clock.h"

#include <atomic>

namespace velk::Seed {
namespace {

// Lies outside uint32_t, so every seed, 0 included, can be fixed.
constexpr int64_t kNotFixed = -1;
std::atomic<int64_t> fixedSeed = kNotFixed;

} // namespace

uint32_t value()
{
    // Read once, so a fix() on another thread cannot fall between test and use.
    const int64_t fixed = fixedSeed;
    return static_cast<uint32_t>(fixed == kNotFixed ? Clock::wallSeconds() : fixed);
}

void fix(std::optional<uint32_t> seed)
{
    fixedSeed = seed ? int64_t{*seed} : kNotFixed;
}

} // namespace velk::Seed

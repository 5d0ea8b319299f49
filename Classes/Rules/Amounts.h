/// Arithmetic on scores. Amounts come from the wire, so sums and products wrap around instead of overflowing.
#pragma once

#include <cstdint>
#include <span>

namespace Rules {

constexpr int64_t plus(int64_t a, int64_t b)
{
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

constexpr int64_t times(int64_t a, int64_t b)
{
    return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

constexpr int64_t sum(std::span<const int64_t> amounts)
{
    int64_t total = 0;
    for (const int64_t amount : amounts)
        total = plus(total, amount);
    return total;
}

/// The low 32 bits of the sum, which is how a round's bets and wins are totalled.
constexpr int32_t sum32(std::span<const int64_t> amounts)
{
    return static_cast<int32_t>(sum(amounts));
}

/// Forgets old history: takes whole units off the stake, and the rate's share of them off the payout, until one of
/// the two is below two units.
void shrinkSums(int64_t& payout, int64_t& stake, float rate, int64_t unit);

} // namespace Rules

#include "Rules/Amounts.h"

#include <algorithm>

namespace Rules {

void shrinkSums(int64_t& payout, int64_t& stake, float rate, int64_t unit)
{
    constexpr int kRateSteps = 10000;

    const int64_t units = std::min(payout / unit, stake / unit) - 1;
    if (units < 1)
        return;
    // In single precision a rate of 0.9 is 9000 steps; in double precision it would truncate to 8999.
    const auto steps = static_cast<int64_t>(rate * static_cast<float>(kRateSteps));
    stake -= units * unit;
    payout -= units * (unit / kRateSteps) * steps;
}

} // namespace Rules

/*
 * Builds the draws from ranges, weights and lists on one bounded draw.
 */
#include "Rules/Draw.h"

#include <numeric>

namespace Rules {

int drawBelow(velk::Random& random, int count)
{
    return count < 2 ? 0 : static_cast<int>(random.nextBelow(static_cast<uint32_t>(count)));
}

int drawIn(velk::Random& random, Range range)
{
    return range.low + drawBelow(random, range.high - range.low + 1);
}

int drawWeighted(velk::Random& random, std::span<const int> weights)
{
    // With weights 2, 3 and 5, a draw of 6 leaves 4, then 1, and so gives index 2.
    int rest = drawBelow(random, std::reduce(weights.begin(), weights.end()));
    for (size_t i = 0; i < weights.size(); ++i) {
        if (rest < weights[i])
            return static_cast<int>(i);
        rest -= weights[i];
    }
    return 0;
}

int drawFrom(velk::Random& random, std::span<const int> choices)
{
    // The choices must not be empty, since index 0 would be read all the same.
    return choices[drawBelow(random, static_cast<int>(choices.size()))];
}

} // namespace Rules

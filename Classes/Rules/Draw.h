/// Where the rules take their chance from.
///
/// Whatever draws takes its generator as an argument, by default the `CasinoRandom` of the thread that calls or
/// constructs it. The order of draws is part of the rules: a seed fixes every result.
#pragma once

#include "velk/RandomLFSR.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace Rules {

/// The last argument of every wheel's draw: the result kind that it must give, or nothing to leave that to chance.
using ForcedKind = std::optional<int>;

/// The numbers from low to high, both included.
struct Range {
    int low;
    int high;
};

/// A number from 0 to count - 1. A count below 2 gives 0 without a draw.
int drawBelow(velk::Random& random, int count);

int drawIn(velk::Random& random, Range range);

/// An index into the weights, each as likely as its weight.
int drawWeighted(velk::Random& random, std::span<const int> weights);

/// One of the choices, each as likely as the others.
int drawFrom(velk::Random& random, std::span<const int> choices);

} // namespace Rules

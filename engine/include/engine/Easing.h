/// Curves that bend an action's time: `moveTo(0.3f, home).eased(ease::backOut())`.
#pragma once

namespace engine {

/// Maps 0 to 0 and 1 to 1. An "out" curve is its "in" curve turned round; "in-out" is one after the other.
struct Easing {
    enum class Shape { Power, Root, Sine, Exponential, Back, Elastic };
    enum class Side { In, Out, InOut };

    Shape shape;
    Side side;
    float parameter = 0;

    float operator()(float t) const;
};

namespace ease {

// clang-format off
using enum Easing::Shape;
using enum Easing::Side;

/// t to the power of `rate`.
constexpr Easing in(float rate) { return {Power, In, rate}; }
/// t to the power of 1 / `rate`.
constexpr Easing out(float rate) { return {Root, In, rate}; }
constexpr Easing inOut(float rate) { return {Power, InOut, rate}; }

constexpr Easing sineIn() { return {Sine, In}; }
constexpr Easing sineOut() { return {Sine, Out}; }
constexpr Easing sineInOut() { return {Sine, InOut}; }

constexpr Easing cubicIn() { return {Power, In, 3}; }
constexpr Easing cubicOut() { return {Power, Out, 3}; }
constexpr Easing cubicInOut() { return {Power, InOut, 3}; }

constexpr Easing exponentialIn() { return {Exponential, In}; }
constexpr Easing exponentialOut() { return {Exponential, Out}; }
constexpr Easing exponentialInOut() { return {Exponential, InOut}; }

constexpr Easing backIn() { return {Back, In}; }
constexpr Easing backOut() { return {Back, Out}; }
constexpr Easing backInOut() { return {Back, InOut}; }

constexpr Easing elasticIn(float period = 0.3f) { return {Elastic, In, period}; }
constexpr Easing elasticOut(float period = 0.3f) { return {Elastic, Out, period}; }
constexpr Easing elasticInOut(float period = 0.3f) { return {Elastic, InOut, period}; }
// clang-format on

} // namespace ease
} // namespace engine

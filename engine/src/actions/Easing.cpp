/*
 * Bends a fraction of time along a curve that is defined for easing in; the other sides mirror
 * that curve or join two halves of it.
 */
#include "engine/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Makes a back curve overshoot by a tenth.
constexpr float kOvershoot = 1.70158f;

float curveIn(const Easing& easing, float t)
{
    // Some curves miss the ends: the exponential one would start near 0.001 instead of 0.
    if (t <= 0 || t >= 1)
        return t;

    switch (easing.shape) {
    case Easing::Shape::Power: return std::pow(t, easing.parameter);
    case Easing::Shape::Root: return std::pow(t, 1 / easing.parameter);
    case Easing::Shape::Sine: return 1 - std::cos(t * kPi / 2);
    case Easing::Shape::Exponential: return std::exp2(10 * (t - 1));
    case Easing::Shape::Back: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Easing::Shape::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / easing.parameter);
    }
    return t;
}

} // namespace

float Easing::operator()(float t) const
{
    switch (side) {
    case Side::In: return curveIn(*this, t);
    // The same curve turned half round: squared, t = 0.5 gives 1 - 0.25 = 0.75.
    case Side::Out: return 1 - curveIn(*this, 1 - t);
    case Side::InOut: return t < 0.5f ? curveIn(*this, 2 * t) / 2 : 1 - curveIn(*this, 2 - 2 * t) / 2;
    }
    return t;
}

} // namespace engine

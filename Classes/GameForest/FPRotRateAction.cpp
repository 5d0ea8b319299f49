#include "GameForest/FPRotRateAction.h"

#include "engine/Node.h"
#include "shared/android/Random.h"

#include <cmath>

namespace {

/// The steady speed, in total angles per duration, that makes the four stages add up to the whole angle.
constexpr float kTopSpeed = 16.0f / 9;
constexpr float kQuarter = 0.25f;
constexpr float kTurn = 360;
constexpr int kFewestTurns = 4;
/// A spin makes one of this many numbers of whole turns.
constexpr uint32_t kTurnChoices = 3;

} // namespace

FPRotRateAction::FPRotRateAction(float duration, float startAngle, float totalAngle)
    : IntervalAction(duration), mStartAngle(startAngle), mTotalAngle(totalAngle)
{}

float FPRotRateAction::turnedAt(float t, float totalAngle)
{
    const float b = totalAngle * kTopSpeed;
    if (t < kQuarter)
        return 2 * b * t * t;
    if (t < 2 * kQuarter)
        return b / 8 + (t - kQuarter) * b;
    if (t < 3 * kQuarter) {
        const float u = t - 2 * kQuarter;
        return 3 * b / 8 + u * b - 1.5f * b * u * u;
    }
    return totalAngle - b / 2 * (1 - t) * (1 - t);
}

float FPRotRateAction::withinOneTurn(float angle)
{
    return angle - kTurn * std::trunc(std::trunc(angle) / kTurn);
}

float FPRotRateAction::spinTo(float angle, float target, bool forwards)
{
    const auto turns = float(kFewestTurns + int(Zorv::GetRandom()->next() % kTurnChoices));
    return forwards ? kTurn * turns + target - angle : target - kTurn * turns - angle;
}

void FPRotRateAction::onStep(engine::Node& target, float t)
{
    target.setRotation3D({0, mStartAngle + turnedAt(t, mTotalAngle), 0});
}

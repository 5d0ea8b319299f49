/// The spin of the forest party's ring and pointer about their upright axis: up to speed in a quarter of the time,
/// steady for a quarter, then slowing in two stages to rest exactly on the target.
#pragma once

#include "engine/Action.h"

class FPRotRateAction : public engine::IntervalAction {
public:
    /// Degrees; `totalAngle` is signed.
    FPRotRateAction(float duration, float startAngle, float totalAngle);

    /// How far a spin of that total angle has turned at `t` (0 to 1) of its time.
    static float turnedAt(float t, float totalAngle);
    /// The angle less its whole turns, which leaves it between -360 and 360 with the same direction.
    static float withinOneTurn(float angle);
    /// A spin from `angle` that makes 4 to 6 whole turns, at random, and ends on `target` modulo 360; forwards
    /// (increasing) or backwards.
    static float spinTo(float angle, float target, bool forwards);

private:
    void onStep(engine::Node& target, float t) override;

    float mStartAngle;
    float mTotalAngle;
};

/// Shakes a node around its place, also while something else moves it, and puts it back.
#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"

class ShakeAction : public engine::IntervalAction {
public:
    /// `strength` is the largest offset; with `decay` it falls to nothing. `frequency` counts the shakes in the whole
    /// duration, and 0 shakes every frame.
    static engine::Action create(float duration, engine::Vec2 strength, bool decay = true, int frequency = 0);
    static engine::Action create(float duration, engine::Vec2 strength, int frequency);

private:
    ShakeAction(float duration, engine::Vec2 strength, bool decay, int frequency);

    void onStart(engine::Node&) override { mNext = 0; }
    void onStep(engine::Node& target, float t) override;
    void onFinish(engine::Node& target) override { displace(target, {}); }
    void displace(engine::Node& target, engine::Vec2 offset);

    /// Fractions of the duration.
    float mStep;
    float mNext = 0;
    bool mDecay;
    engine::Vec2 mStrength;
    engine::Vec2 mLastOffset;
};

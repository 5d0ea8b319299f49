/// Jitters a node a few points right and up of where it stood, and puts it back when done. Unlike `ShakeAction` it
/// does not fade, and never moves left or down.
#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"

class ActionShake : public engine::IntervalAction {
public:
    static engine::Action create(float duration, engine::Vec2 base, float amplitude);

private:
    ActionShake(float duration, engine::Vec2 base, float amplitude);

    void onStep(engine::Node& target, float t) override;
    void onFinish(engine::Node& target) override;

    engine::Vec2 mBase;
    float mAmplitude;
};

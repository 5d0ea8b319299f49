/*
 * Shakes a node by placing it at a new random offset on each step until the time is up.
 */
#include "GameSlots/ActionShake.h"

#include "engine/Node.h"
#include "shared/android/Random.h"

using engine::Action;
using engine::Vec2;

Action ActionShake::create(float duration, Vec2 base, float amplitude)
{
    return ActionShake(duration, base, amplitude);
}

ActionShake::ActionShake(float duration, Vec2 base, float amplitude)
    : IntervalAction(duration), mBase(base), mAmplitude(amplitude)
{}

void ActionShake::onStep(engine::Node& target, float)
{
    if (isDone())
        return target.setPosition(mBase);
    velk::Random& random = *Zorv::GetRandom();
    const float right = random.nextFloat();
    const float up = random.nextFloat();
    // The offset starts from the fixed base, not from where the node stands, so the steps never
    // add up to a drift.
    target.setPosition(mBase + Vec2{mAmplitude * right, mAmplitude * up});
}

void ActionShake::onFinish(engine::Node& target)
{
    target.setPosition(mBase);
}

/*
 * Combines the engine's basic actions into ready-made motions, which the caller runs on a node of
 * its own.
 */
#include "Part/SimpleAction.h"

#include "engine/Actions.h"

using namespace engine;

namespace SimpleAction {

Action JumpUpDown(float height, float time, float rate)
{
    return forever(
        sequence(moveBy(time, {0, height}).eased(ease::out(rate)), moveBy(time, {0, -height}).eased(ease::in(rate))));
}

Action BreathForever(float period)
{
    return forever(sequence(fadeIn(period / 2), fadeOut(period / 2)));
}

Action Rock(float angle, float time)
{
    // The shares add up to 0: with an angle of 10 the node stands at 10, -8, 6, -4 and 0 in turn.
    const auto swing = [=](float share) { return rotateBy(time / 5, angle * share); };
    return sequence(swing(1), swing(-1.8f), swing(1.4f), swing(-1), swing(0.4f));
}

Action Struggle(float time, float scale1, float scale2)
{
    return sequence(scaleTo(time / 2, scale1), scaleTo(time / 2, scale2));
}

Action BlinkForever(float duration)
{
    return forever(blink(duration, 2));
}

Action GrowUp(float factor, float time)
{
    // A factor of 2 takes the width by 4 and then 1/2, the height by 1/2 and then 4. It must not
    // be 0.
    return sequence(scaleBy(time / 2, factor * factor, 1 / factor).eased(ease::exponentialOut()),
                    scaleBy(time / 2, 1 / factor, factor * factor).eased(ease::exponentialIn()));
}

} // namespace SimpleAction

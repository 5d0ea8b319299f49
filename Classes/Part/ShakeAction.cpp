/*
 * Moves the target by the change in offset rather than to a fixed place, so movement from other
 * actions is kept.
 */
#include "Part/ShakeAction.h"

#include "engine/Node.h"
#include "velk/RandomLFSR.h"

using namespace engine;

namespace {

/// From -1 to 1. Its own generator: how many frames a shake gets must not change the games' draws.
float jitter()
{
    static velk::Random random(velk::Seed::value());
    return 2 * random.nextFloat() - 1;
}

} // namespace

Action ShakeAction::create(float duration, Vec2 strength, bool decay, int frequency)
{
    return ShakeAction(duration, strength, decay, frequency);
}

Action ShakeAction::create(float duration, Vec2 strength, int frequency)
{
    return create(duration, strength, true, frequency);
}

// A frequency of 10 makes a step of 0.1, a new offset each tenth of the duration. With 0, mNext
// stays at 0 and no frame is skipped.
ShakeAction::ShakeAction(float duration, Vec2 strength, bool decay, int frequency)
    : IntervalAction(duration), mStep(frequency == 0 ? 0 : 1.0f / float(frequency)), mDecay(decay), mStrength(strength)
{}

void ShakeAction::onStep(Node& target, float t)
{
    if (mNext > t)
        return;
    mNext += mStep;
    const Vec2 amplitude = mDecay ? mStrength * (1 - t) : mStrength;
    displace(target, {amplitude.x * jitter(), amplitude.y * jitter()});
}

void ShakeAction::displace(Node& target, Vec2 offset)
{
    // From a last offset of 5 to a new one of -3 the node moves by -8. A zero offset takes back
    // what is left.
    target.setPosition(target.position() + offset - std::exchange(mLastOffset, offset));
}

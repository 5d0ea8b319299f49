/*
 * Sets up one ray and leaves it to a sequence of two legs: it grows while flying 0.7 of the way
 * out, then covers the rest while fading.
 */
#include "GameFish2/FishBlastRay.h"

#include "GameFish2/FishBlast.h"
#include "GameFish2/FishDraw.h"
#include "velk_engine2dx/Kit.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kExtraDistance = 20;
/// How much further out than its start a ray ends.
constexpr float kReach = 3.6f;
constexpr float kFirstShare = 0.7f;

} // namespace

FishBlastRay::FishBlastRay(int type, float angle, float distance)
{
    Sprite* ray = addChild(LoadSprite(SrcFishBlast::spRays[size_t(type)]));
    ray->setScale(0);
    ray->setRotation(angle);

    const float d = distance + kExtraDistance * FishDraw::unit();
    const float radians = angle * std::numbers::pi_v<float> / 180;
    const Vec2 start = Vec2(std::sin(radians), std::cos(radians)) * d;
    ray->setPosition(start);

    // Measured from the centre: a start 66 points out ends at 237.6, and the first leg stops at
    // about 166.
    const Vec2 far = start * kReach;
    // With unit() at 0.5 the legs take 0.5 and 0.6 s, which ends before FishBlast::kSeconds
    // removes the blast.
    const double out = 0.4 + 0.2 * double(FishDraw::unit());
    const float grown = 0.9f + 0.3f * FishDraw::unit();
    const auto first = float(out);
    const auto second = float(1.2 * out);
    ray->run(sequence(spawn(moveTo(first, far * kFirstShare), scaleTo(first, grown * kFirstShare)),
                      spawn(moveTo(second, far), scaleTo(second, grown), fadeTo(second, 0))));
}

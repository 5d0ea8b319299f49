/*
 * Builds a star of bolts from one point to the others, each a single picture turned, stretched and
 * flickering. The bolts are children of the layer and leave with it when its timer runs out.
 */
#include "GameFish2/FishLightning.h"

#include "GameFish2/FishDraw.h"
#include "velk_engine2dx/Kit.h"

#include <cmath>
#include <numbers>

namespace SrcFishLightning {
const SpriteInfo spLightning{"image_game_fish_lightning.png"};
const AnimationInfo aniLightning{"image_game_fish_lightning.png", 4, 1, 0.1f, true};

/// Each bolt flickers at its own pace, between these frame delays.
constexpr float kShortestDelay = 0.05f;
constexpr float kDelaySpread = 0.1f;
constexpr unsigned kFlickers = 100;
constexpr uint8_t kBoltOpacity = 85;
} // namespace SrcFishLightning

FishLightning::FishLightning(const std::vector<Vec2>& points, float duration)
{
    for (size_t i = 1; i < points.size(); ++i)
        addChild(new SingleLightning(points.front(), points[i]));
    scheduleOnce("OnRemove", duration, [this] { removeFromParent(); });
}

SingleLightning::SingleLightning(Vec2 from, Vec2 to)
{
    using namespace SrcFishLightning;

    const Vec2 d = to - from;
    Animation flicker = LoadAnimation(aniLightning);
    Sprite* bolt = LoadSprite(spLightning);
    bolt->setFrame(flicker.frames.front());
    bolt->setRotation(rotationBetween(from, to));
    bolt->setPosition(from + d * 0.5f);
    addChild(bolt);
    // The bolt sits at the midpoint and is stretched both ways: a distance of 300 over a picture
    // 200 high gives 1.5.
    bolt->setScaleY(std::hypot(d.x, d.y) / bolt->size().height);

    // Gives a delay between 0.05 and 0.15 seconds per frame.
    flicker.frameDelay = kShortestDelay + kDelaySpread * FishDraw::unit();
    bolt->run(repeat(animate(flicker), kFlickers));
    bolt->setOpacity(kBoltOpacity);
}

float SingleLightning::rotationBetween(Vec2 from, Vec2 to)
{
    const Vec2 d = to - from;
    // A vertical line has no slope; the bolt then stays upright.
    const float slope = d.x == 0 ? 0 : std::atan(d.y / d.x) * 180 / std::numbers::pi_v<float>;
    // From (0, 0) to (100, 100) the slope is 45 and the turn 90 - 45 = 45. Swapping the points
    // gives the same turn.
    return d.x == 0 ? 0 : 90 - slope;
}

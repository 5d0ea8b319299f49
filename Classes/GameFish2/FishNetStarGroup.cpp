#include "GameFish2/FishNetStarGroup.h"

#include "GameFish2/FishDraw.h"
#include "GameFish2/FishNetStar.h"
#include "velk_engine2dx/Kit.h"

namespace {

/// Of the square that the stars start in, by cannon form: larger cannons throw wider.
float halfSpread(int cannonForm)
{
    return cannonForm == 1 ? 6.0f : cannonForm == 2 ? 7.0f : 5.0f;
}

constexpr float kStartScale = 0.2f;
constexpr float kReach = 26;
constexpr float kOutSeconds = 0.2f;
constexpr float kFadeSeconds = 0.3f;

} // namespace

FishNetStarGroup::FishNetStarGroup(int vipLevel, int cannonForm)
{
    // Nets come by the dozen a second under fast fire: the stars share one picture.
    const Frame picture = LoadFrame(SrcFishNetStar::spStar[size_t(FishSeatArt::vipRow(vipLevel))]);
    for (int i = 0; i < kStars; ++i)
        addStar(picture, vipLevel, cannonForm);
}

void FishNetStarGroup::addStar(const Frame& picture, int vipLevel, int cannonForm)
{
    const bool tinted = vipLevel == 0 || vipLevel == 5;
    auto* star = addChild(new FishNetStar(picture, tinted));
    const float h = halfSpread(cannonForm);
    const Vec2 start{2 * h * FishDraw::unit() - h, 2 * h * FishDraw::unit() - h};
    star->setPosition(start);
    star->setScale(kStartScale);

    const float k = kReach + FishDraw::unit();
    const Vec2 target = start * k;
    const float r4 = FishDraw::unit();
    const float grown = vipLevel != 0 ? 0.8f : 0.35f + 0.1f * r4;
    star->run(sequence(spawn(scaleTo(kOutSeconds, grown), moveTo(kOutSeconds, target * 0.5f)),
                       spawn(scaleTo(kFadeSeconds, 0), moveTo(kFadeSeconds, target * 0.7f))));
}

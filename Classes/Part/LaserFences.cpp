/*
 * Plays a warning sound and adds one row of bars per timer tick, 40 in all, over ten heights. Each
 * row grows, shrinks and removes itself after 0.6 s. The whole warning leaves at the end of its
 * duration, and its exit stops the sound.
 */
#include "Part/LaserFences.h"

#include "Audio.h"
#include "Part/WidgetKit.h"

namespace Src {
const SpriteInfo spLeftBar{"image_gs_ray.png", {332, 0}, {0.05, 0.5}};
const SpriteInfo spRightBar{"image_gs_ray.png", {1320, 0}, {0.95, 0.5}};
} // namespace Src

namespace {

constexpr int kBarCount = 40;
constexpr int kRowCount = 10;
constexpr int kTopRowY = 713;
constexpr int kRowPitch = 75;
constexpr float kGrowSeconds = 0.3f;

} // namespace

LaserFencesNode::LaserFencesNode()
{
    Sprite* left = LoadSprite(Src::spLeftBar);
    Sprite* right = LoadSprite(Src::spRightBar);
    right->setFlippedX(true);
    for (Sprite* bar : {left, right})
        addChild(scaled(bar, 0.2f))->run(sequence(scaleTo(kGrowSeconds, 1.5f), scaleTo(kGrowSeconds, 0)));
    scheduleOnce("END", 2 * kGrowSeconds, [this] { removeFromParent(); });
}

LaserFences::LaserFences(float duration) : mSoundId(Audio::getInstance()->play("sound_shark_laser_warning.mp3"))
{
    // With a duration of 4.3 the interval is (4.3 - 0.3) / 40 = 0.1 s. The duration must exceed
    // 0.3 for the interval to be positive.
    schedule("EACH", Timing{(duration - kGrowSeconds) / kBarCount, kBarCount - 1}, [this] { addBar(); });
    scheduleOnce("END", duration, [this] { removeFromParent(); });
}

void LaserFences::onExitStarted()
{
    Audio::getInstance()->stop(unsigned(mSoundId));
}

void LaserFences::addBar()
{
    // Bar 0 stands at 713, bar 9 at 713 - 9 * 75 = 38, and bar 10 is back at 713.
    addChild(new LaserFencesNode)->setY(float(kTopRowY - mBarsMade % kRowCount * kRowPitch));
    ++mBarsMade;
}

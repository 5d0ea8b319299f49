/*
 * Plays a boss win as a chain of timers: the constructor schedules the picture with its turning
 * light, that step schedules the number, and the number's step starts the closing shrink and
 * removal. Each step starts the next, so the delays add up: 1 + 0.5 + 5 + 0.3 = 6.8 s.
 */
#include "GameFish2/FishWinBoss.h"

#include "Audio.h"
#include "Config/DesignScreen.h"
#include "velk/Convert.h"
#include "velk_engine2dx/Kit.h"

namespace SrcFishWinBoss {
const SpriteInfo spLight{"image_game_fish_win_boss_light.png", {0, 88}};
const AnimationMFInfo aniBoss{"image_game_fish_win_boss_%d.png", 0, 2, 0.25f};
constexpr Vec2 kBossPosition{0, 88};
const LabelAtlasInfo lbWin{"image_num_num_10.png"};

constexpr float kShowDelay = 1;
constexpr float kWinDelay = 0.5f;
constexpr float kWinShownSeconds = 5;
} // namespace SrcFishWinBoss

namespace {

// Grows from the node's present scale to 1 with an elastic overshoot, so callers set the scale to
// 0 first.
Action popIn(float seconds)
{
    return scaleTo(seconds, 1).eased(ease::elasticOut(0.3f));
}

} // namespace

FishWinBoss::FishWinBoss(uint64_t win) : win(win)
{
    setAnchor(Anchor::kMiddle);
    setPosition(ccex::P::middle(0, 0));
    scheduleOnce("OnShowBG", SrcFishWinBoss::kShowDelay, [this] { showBackground(); });
}

void FishWinBoss::showBackground()
{
    using namespace SrcFishWinBoss;

    Sprite* light = addChild(LoadSprite(spLight));
    light->setScale(0);
    // The turn never ends, so the pop-in runs beside it as a second action; after it in a sequence
    // it would not start.
    light->run(forever(rotateBy(0.3f, -30)));
    light->run(popIn(0.5f));

    Sprite* boss = addChild(LoadSprite(aniBoss));
    boss->setPosition(kBossPosition);
    boss->setScale(0);
    boss->run(forever(animate(LoadAnimation(aniBoss))));
    boss->run(popIn(0.5f));

    Audio::getInstance()->play("sound_effect_duang.mp3");
    scheduleOnce("OnShowWin", kWinDelay, [this] { showWin(); });
}

void FishWinBoss::showWin()
{
    using namespace SrcFishWinBoss;

    Audio::getInstance()->play("sound_effect_duang2.mp3");
    StripLabel* number = addChild(LoadLabel(lbWin, velk::NumToString(win)));
    number->setScale(0);
    number->run(popIn(0.3f));
    // Runs on the whole node, so that light, boss and number shrink together.
    run(sequence(delay(kWinShownSeconds), scaleTo(0.3f, 0), removeSelf()));
}

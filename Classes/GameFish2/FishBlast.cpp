/*
 * Plays a whole blast from its constructor: the wave, both groups of rays and the sound start at
 * once, and a single timer removes the node with all its children. The rays run their own actions,
 * so nothing is updated here afterwards.
 */
#include "GameFish2/FishBlast.h"

#include "Audio.h"
#include "GameFish2/FishBlastRay.h"
#include "GameFish2/FishDraw.h"
#include "velk_engine2dx/Kit.h"

#include <algorithm>

namespace SrcFishBlast {
const std::array<SpriteInfo, 3> spRays{{
    {"image_game_fish_dragon_blue.png", {}, Anchor::kBottom},
    {"image_game_fish_dragon_yellow.png", {}, Anchor::kBottom},
    {"image_game_fish_dragon_golden.png", {}, Anchor::kBottom},
}};
const SpriteInfo spWave{"image_game_fish_wave.png"};
} // namespace SrcFishBlast

namespace {

constexpr float kWaveSeconds = 0.3f;
constexpr float kWaveScale = 4.0f;
/// An even ring of rays further out, and random ones near the centre.
constexpr int kEvenRays = 30;
// 30 rays at 12 degrees make the full 360, so a change to one number needs a change to the other.
constexpr float kEvenStep = 12;
constexpr float kEvenDistance = 66;
constexpr int kRandomRays = 25;
constexpr float kRandomDistance = 20;

} // namespace

FishBlast::FishBlast(int type)
{
    addWave();
    // The type becomes an index into spRays, so one out of range takes the nearest colour: 5 gives
    // 2.
    addRays(std::clamp(type, 0, int(SrcFishBlast::spRays.size()) - 1));
    Audio::getInstance()->play("sound_fish_rayBlast.mp3");
    scheduleOnce("OnRemove", kSeconds, [this] { removeFromParent(); });
}

void FishBlast::addWave()
{
    Sprite* wave = addChild(LoadSprite(SrcFishBlast::spWave));
    wave->setScale(0);
    wave->run(spawn(scaleTo(kWaveSeconds, kWaveScale), fadeTo(kWaveSeconds, 0)));
}

void FishBlast::addRays(int type)
{
    for (int i = 0; i < kEvenRays; ++i)
        addChild(new FishBlastRay(type, kEvenStep * float(i), kEvenDistance));
    for (int i = 0; i < kRandomRays; ++i)
        addChild(new FishBlastRay(type, 360 * FishDraw::unit(), kRandomDistance));
}

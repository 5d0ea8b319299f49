#include "GameFish2/FishNet.h"

#include "Audio.h"
#include "GameFish2/FishNetStarGroup.h"
#include "velk/Clock.h"
#include "velk/PerRun.h"
#include "velk_engine2dx/Kit.h"

namespace SrcFishNet {
const FishSeatArt::FamilyTable spNet = FishSeatArt::family("image_game_fish_net_n");
} // namespace SrcFishNet

namespace {

constexpr float kStep = 0.1f;
/// The pop, the wobble and the close, a step each.
constexpr float kPulse[] = {1.344f, 1.056f, 1.344f, 1.2f, 1.26f, 1.2f, 0};
constexpr int64_t kSoundGapSeconds = 2;
/// Wall seconds; the player's nets share the gap for the whole run.
velk::PerRun<int64_t> lastNetSoundTime;

} // namespace

FishNet::FishNet(int vipLevel, int cannonForm, int own)
{
    if (own)
        playSound();

    Sprite* net = addChild(LoadSprite(FishSeatArt::pick(SrcFishNet::spNet, vipLevel, cannonForm, own != 0)), 0);
    net->setScale(0);
    net->setOpacity(255);
    std::vector<Action> steps;
    for (float scale : kPulse)
        steps.push_back(scaleTo(kStep, scale));
    net->run(sequence(std::move(steps)));

    addChild(new FishNetStarGroup(vipLevel, cannonForm), 1);
    scheduleOnce("OnRemove", kSeconds, [this] { removeFromParent(); });
}

void FishNet::playSound()
{
    const int64_t now = velk::Clock::wallSeconds();
    if (now - *lastNetSoundTime < kSoundGapSeconds)
        return;
    *lastNetSoundTime = now;
    Audio::getInstance()->play("sound_fish_fishnet.mp3");
}

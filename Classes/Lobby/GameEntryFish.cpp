/*
 * Runs the fishing machine: table parts for the fish and lights, and two particle nodes whose
 * bubbles are timed to the fish's frames. Both nodes are built at the first selection; from then
 * on a single repeating action places them, waits, blows both and waits again until endAction()
 * stops it.
 */
#include "Lobby/GameEntryFish.h"

#include "Protocol/GameKind.h"
#include "shared/android/Random.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGameEntryFish {
constexpr const char* kMachine = "image_entry_fish_machine.png";
constexpr const char* kSound = "sound_fish_ring3.mp3";
constexpr const char* kBubbles = "fish_entry_bubble.plist";

const EntryPart kParts[] = {
    {.image = "image_entry_fish_fish.png",
     .position = {0, 37},
     .motion = PartMotion::Frames,
     .columns = 13,
     .frameSeconds = 1 / 18.0f},
    {.image = "image_entry_fish_fish_name.png",
     .position = {0, 152},
     .motion = PartMotion::Frames,
     .columns = 2,
     .frameSeconds = 0.4f},
    {.image = "image_entry_fish_mid_light.png",
     .position = {0, -80},
     .motion = PartMotion::Breath,
     .seconds = 0.5f,
     .hiddenAtRest = true},
    {.image = "image_entry_fish_side_light.png",
     .position = {0, -136},
     .motion = PartMotion::Breath,
     .seconds = 1,
     .hiddenAtRest = true},
};

/// Each cloud of bubbles leaves one of two mouths, picked anew each cycle.
constexpr Vec2 kMouths1[] = {{-17, -14}, {23, -14}};
constexpr Vec2 kMouths2[] = {{-54, -20}, {59, -20}};
constexpr int kSmallCount = 8;
constexpr float kSmallStart = 16;
constexpr float kSmallEnd = 22;
/// One cycle for every two swims of the fish.
constexpr float kBlowAfter = 11 / 18.0f;
// Together with the 11/18 s before the blow this gives 26/18 s, about 1.44 s, which is twice the
// fish's 13 frames at 1/18 s each.
constexpr float kBlowPause = 15 / 18.0f;
} // namespace SrcGameEntryFish

using namespace SrcGameEntryFish;

GameEntryFish::GameEntryFish(Callback onTap) : GameEntry(kGameFishing)
{
    buildMachine(kMachine, std::move(onTap), mParts, kParts);
}

void GameEntryFish::beginAction()
{
    startBody();
    mParts.start();
    if (!mBubbles1)
        buildBubbles();
    // The action runs on mBubbles1 but serves both clouds, so stopping the actions of that one
    // node ends the cycle. If it were left running, the next blow would restart the bubbles on a
    // resting machine.
    mBubbles1->run(forever(sequence(call([this] { placeBubbles(); }), delay(kBlowAfter), call([this] {
                                        mBubbles1->restart();
                                        mBubbles2->restart();
                                    }),
                                    delay(kBlowPause))));
    playSound(kSound);
}

void GameEntryFish::endAction()
{
    stopSound();
    stopBody();
    mParts.stop();
    // The two clouds are made together, so this one test covers both.
    if (mBubbles1) {
        mBubbles1->stopAllActions();
        mBubbles1->stop();
        mBubbles2->stop();
    }
}

void GameEntryFish::buildBubbles()
{
    mBubbles1 = body()->addChild(new Particles(kBubbles));
    mBubbles1->stop();
    mBubbles2 = body()->addChild(new Particles(kBubbles));
    Emitter& small = mBubbles2->emitter();
    small.count = kSmallCount;
    small.startSize.mean = kSmallStart;
    small.endSize.mean = kSmallEnd;
    mBubbles2->stop();
}

void GameEntryFish::placeBubbles()
{
    velk::Random& random = *Zorv::GetRandom();
    // The lowest bit gives index 0 or 1, the left or the right mouth, and each cloud draws its
    // own.
    mBubbles1->setPosition(kMouths1[random.next() & 1]);
    mBubbles2->setPosition(kMouths2[random.next() & 1]);
}

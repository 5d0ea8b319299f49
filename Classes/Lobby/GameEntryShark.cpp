/*
 * Builds a lobby machine from a table of animated parts, a row of flashing buttons and two bubble
 * emitters, all hung on the body, and switches them together. The constructor leaves both emitters
 * stopped; beginAction sets the pieces and the sound going, and endAction stops the same ones. The
 * shark's cycle and the rising bubbles' loop run separately and keep in step through shared timing
 * constants.
 */
#include "Lobby/GameEntryShark.h"

#include "Lobby/GameEntrySharkBtns.h"
#include "Protocol/GameKind.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGameEntryShark {
constexpr const char* kMachine = "image_entry_shark_shark_machine.png";
constexpr const char* kSound = "sound_entry_shark.mp3";
constexpr const char* kKeyboardBubbles = "bubble_from_keyboard.plist";
constexpr const char* kRisingBubbles = "rising_bubble.plist";
constexpr Vec2 kGlowAt{0, -189};

// The shark leaps in 10 frames, then rests; the bubbles rise three frames into each leap.
constexpr float kSharkFrame = 1 / 12.0f;
constexpr int kSharkFrames = 10;
constexpr float kSharkRest = 1.8f;
// This delay and the pause after it must add up to the shark's cycle, or the bubbles drift away
// from the leap: 3/12 + 7/12 + 1.8 s equals 10/12 + 1.8 s, about 2.63 s.
constexpr float kBubblesAfter = 3 * kSharkFrame;
constexpr float kBubblesPause = 7 * kSharkFrame + kSharkRest;

// The bottom light rests lit, so that the machine looks the same before and after its first selection.
const EntryPart kParts[] = {
    {.image = "image_entry_shark_bottom_light.png",
     .position = {0, -110},
     .motion = PartMotion::Blink,
     .seconds = 0.5f,
     .blink = {63, 255},
     .seconds2 = 0.5f},
    {.image = "image_entry_shark_shark_name.png",
     .position = {0, 152},
     .motion = PartMotion::Frames,
     .columns = 2,
     .frameSeconds = 0.4f},
    {.image = "image_entry_shark_shark.png",
     .position = {6, 74},
     .motion = PartMotion::FramesInCycle,
     .seconds = kSharkFrames * kSharkFrame + kSharkRest,
     .columns = kSharkFrames,
     .frameSeconds = kSharkFrame},
};
} // namespace SrcGameEntryShark

using namespace SrcGameEntryShark;

GameEntryShark::GameEntryShark(Callback onTap) : GameEntry(kGameShark)
{
    buildMachine(kMachine, std::move(onTap), mParts, kParts);
    mButtons = body()->addChild(new GameEntrySharkBtns);
    mKeyboardBubbles = body()->addChild(new Particles(kKeyboardBubbles));
    mKeyboardBubbles->stop();
    mRisingBubbles = body()->addChild(new Particles(kRisingBubbles));
    mRisingBubbles->stop();
    glow()->setPosition(kGlowAt);
}

void GameEntryShark::beginAction()
{
    startBody();
    mParts.start();
    mButtons->startAct();
    mKeyboardBubbles->restart();
    // The loop runs on the emitter node itself, so endAction has to clear that node's actions as
    // well as stop the emitter.
    mRisingBubbles->run(
        forever(sequence(delay(kBubblesAfter), call([this] { mRisingBubbles->restart(); }), delay(kBubblesPause))));
    playSound(kSound);
}

void GameEntryShark::endAction()
{
    stopSound();
    stopBody();
    mParts.stop();
    mButtons->stopAct();
    mKeyboardBubbles->stop();
    // Stopping the emitter alone is not enough: the loop would restart it on its next round.
    mRisingBubbles->stopAllActions();
    mRisingBubbles->stop();
}

/*
 * Assembles a slot machine from a table of swinging and frame-animated parts, plus a logo and a
 * baffle that carry their own sweeping light. The pieces hang on the body and are created once, in
 * the constructor. Selecting the machine starts them together with the sound, and leaving it stops
 * them, so a piece added to one of the two methods needs its counterpart in the other.
 */
#include "Lobby/GameEntryYZM.h"

#include "Lobby/GameEntryShine.h"
#include "Protocol/GameKind.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGameEntryYZM {
constexpr const char* kMachine = "image_entry_yzm_machine.png";
constexpr const char* kSound = "sound_yzm_main_start.mp3";
constexpr const char* kLantern = "image_entry_yangzhoumeng_yzm_Lantern.png";
constexpr Vec2 kLogoAt{0, 125};
constexpr Vec2 kBaffleAt{0, -115};

// The tassels and lanterns hang in left and right pairs and pivot on their top edge. The remaining
// two entries step through picture sheets: one of two columns that plays in ping-pong, and one of
// 4 by 2 cells at 12 frames a second.
const EntryPart kParts[] = {
    {.image = "image_entry_yangzhoumeng_yzm_tassel1.png",
     .position = {48, 85},
     .motion = PartMotion::Swing,
     .anchor = Anchor::kTop},
    {.image = "image_entry_yangzhoumeng_yzm_tassel2.png",
     .position = {-46, 85},
     .motion = PartMotion::Swing,
     .anchor = Anchor::kTop},
    {.image = kLantern, .position = {113, 90}, .motion = PartMotion::Swing, .anchor = Anchor::kTop},
    {.image = kLantern, .position = {-111, 90}, .motion = PartMotion::Swing, .anchor = Anchor::kTop},
    {.image = "image_entry_yangzhoumeng_yzm_daxiao.png",
     .position = {0, -35},
     .motion = PartMotion::Frames,
     .columns = 2,
     .frameSeconds = 0.5f,
     .pingPong = true},
    {.image = "image_entry_yangzhoumeng_yzm_janling.png",
     .position = {0, 50},
     .motion = PartMotion::FramesBackAndForth,
     .seconds = 2,
     .columns = 4,
     .rows = 2,
     .frameSeconds = 1 / 12.0f},
};
} // namespace SrcGameEntryYZM

using namespace SrcGameEntryYZM;

GameEntryYZM::GameEntryYZM(Callback onTap) : GameEntry(kGameThreeBoard)
{
    buildMachine(kMachine, std::move(onTap), mParts, kParts);
    mLogo = body()->addChild(new GameEntryYZMLogo);
    mLogo->setPosition(kLogoAt);
    // The logo and the baffle are separate nodes, not table entries, so mParts does not drive them
    // and each needs its own start and stop.
    mBaffle = body()->addChild(new GameEntryYZMBaffle);
    mBaffle->setPosition(kBaffleAt);
}

void GameEntryYZM::beginAction()
{
    startBody();
    mParts.start();
    mLogo->startAct();
    mBaffle->startAct();
    playSound(kSound);
}

void GameEntryYZM::endAction()
{
    stopSound();
    stopBody();
    mParts.stop();
    mLogo->stopAct();
    mBaffle->stopAct();
}

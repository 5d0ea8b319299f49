/*
 * Assembles a slot machine whose reel sits behind the cabinet, with a shining logo and swinging
 * parts on the body. The constructor creates and places the children once; beginAction and
 * endAction then only start and stop them, so the machine can be selected repeatedly without
 * rebuilding.
 */
#include "Lobby/GameEntryShuihu.h"

#include "Lobby/GameEntryShine.h"
#include "Lobby/GameEntryShuihuSpin.h"
#include "Protocol/GameKind.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGameEntryShuihu {
constexpr const char* kMachine = "image_entry_shuihu_sh_machine.png";
constexpr const char* kSound = "sound_sh_main_start.mp3";
constexpr const char* kTassel = "image_entry_shuihu_sh_tassel.png";
constexpr Vec2 kLogoAt{0, 145};
/// Behind the machine, which shows it through its window.
constexpr Vec2 kReelAt{2, -104};
constexpr int kReelZ = -1;
constexpr Vec2 kGlowAt{0, -198};

// The two tassels share one picture and hang from their top edge, which makes that edge the pivot
// of the swing. The first is layered under the machine and the second is not, so they pass on
// different sides of the cabinet.
const EntryPart kParts[] = {
    {.image = kTassel,
     .position = {108, 77},
     .motion = PartMotion::Swing,
     .anchor = Anchor::kTop,
     .layer = PartLayer::UnderMachine},
    {.image = kTassel, .position = {-106, 77}, .motion = PartMotion::Swing, .anchor = Anchor::kTop},
    {.image = "image_entry_shuihu_sh_song.png",
     .position = {-9, 55},
     .motion = PartMotion::FramesBackAndForth,
     .seconds = 2,
     .columns = 4,
     .rows = 2,
     .frameSeconds = 1 / 12.0f},
};
} // namespace SrcGameEntryShuihu

using namespace SrcGameEntryShuihu;

GameEntryShuihu::GameEntryShuihu(Callback onTap) : GameEntry(kGameWaterMargin)
{
    buildMachine(kMachine, std::move(onTap), mParts, kParts);
    mLogo = body()->addChild(new GameEntryShuihuLogo);
    mLogo->setPosition(kLogoAt);
    // The negative z puts the reel behind the cabinet picture; at the default z it would cover the
    // window's frame.
    mReel = body()->addChild(new GameEntryShuihuSpin, kReelZ);
    mReel->setPosition(kReelAt);
    glow()->setPosition(kGlowAt);
}

void GameEntryShuihu::beginAction()
{
    startBody();
    mParts.start();
    mLogo->startAct();
    mReel->startAct();
    playSound(kSound);
}

void GameEntryShuihu::endAction()
{
    stopSound();
    stopBody();
    mParts.stop();
    mLogo->stopAct();
    mReel->stopAct();
}

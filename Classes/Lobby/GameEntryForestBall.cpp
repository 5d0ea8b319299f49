/*
 * Assembles the forest machine from a large part table and a coin shower. The coin node is created
 * with the entry and used again at each selection: beginAction() resets it and endAction() stops
 * it. The coin sound lasts differently from the picture, since endAction() lets it play on and the
 * next beginAction() cuts it off.
 */
#include "Lobby/GameEntryForestBall.h"

#include "Part/CoinFlyBezier.h"
#include "Protocol/GameKind.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGameEntryForestBall {
constexpr const char* kMachine = "image_entry_forest_fp_machine.png";
constexpr const char* kSound = "sound_split_coin.mp3";
// Replaces the base's glow position {0, -202}, which puts the ring 26 higher on this machine.
constexpr Vec2 kGlowAt{0, -176};

// OnEntry hangs the light on the entry instead of the body, so it stays in place while the body
// rocks and beats.
constexpr EntryPart kBottomLight{.image = "image_entry_forest_bot_lights.png",
                                 .motion = PartMotion::Breath,
                                 .seconds = 1,
                                 .layer = PartLayer::OnEntry,
                                 .restOpacity = 0};
constexpr EntryPart kSide{.image = "image_entry_forest_side.png",
                          .motion = PartMotion::Frames,
                          .columns = 4,
                          .frameSeconds = 0.6f,
                          .hiddenAtRest = true};

const EntryPart kParts[] = {
    {.image = "image_entry_forest_fp_shadow.png",
     .motion = PartMotion::Breath,
     .seconds = 1,
     .layer = PartLayer::UnderMachine,
     .restOpacity = 0},
    {.image = "image_entry_forest_start.png",
     .position = {42.5f, -28},
     .motion = PartMotion::Frames,
     .columns = 3,
     .frameSeconds = 0.2f,
     .keepsFrame = true},
    repeatedAt(kBottomLight, {82, -118.5f}, false),
    repeatedAt(kBottomLight, {-81, -118.5f}, true),
    {.image = "image_entry_forest_btns.png",
     .position = {-22, -28},
     .motion = PartMotion::Frames,
     .columns = 3,
     .frameSeconds = 0.2f,
     .keepsFrame = true},
    {.image = "image_entry_forest_hlight.png",
     .position = {1, 99},
     .motion = PartMotion::Breath,
     .seconds = 1,
     .restOpacity = 0},
    {.image = "image_entry_forest_top.png",
     .position = {-27.5f, 182.5f},
     .motion = PartMotion::Frames,
     .rows = 2,
     .frameSeconds = 0.5f,
     .hiddenAtRest = true},
    repeatedAt(kSide, {80, 31.5f}, false),
    repeatedAt(kSide, {-80, 31.5f}, true),
    {.image = "image_entry_forest_fp_name.png",
     .position = {0, 142},
     .motion = PartMotion::Frames,
     .columns = 2,
     .frameSeconds = 0.4f},
    {.image = "image_entry_forest_lion.png",
     .position = {0, 68},
     .motion = PartMotion::FramesInCycle,
     .seconds = 2,
     .columns = 5,
     .rows = 2,
     .frameSeconds = 1 / 6.0f},
};

constexpr Vec2 kCoinsFrom{0, -97};
constexpr Vec2 kCoinsTo{0, -243};
constexpr int kCoinsPerBatch = 20;
constexpr float kCoinSeconds = 4;
constexpr int kCoinsZ = 20;
} // namespace SrcGameEntryForestBall

using namespace SrcGameEntryForestBall;

GameEntryForestBall::GameEntryForestBall(Callback onTap)
    : GameEntry(kGameForest), mCoins(new CoinFlyBezierDrop(kCoinsFrom, kCoinsTo, kCoinsPerBatch, kCoinSeconds))
{
    buildMachine(kMachine, std::move(onTap), mParts, kParts);
    // At z 20 the coins fall in front of the machine but behind the lock, which is on the same
    // body at z 50.
    body()->addChild(mCoins, kCoinsZ);
    glow()->setPosition(kGlowAt);
}

void GameEntryForestBall::beginAction()
{
    startBody();
    mParts.start();
    mCoins->reset();
    // The coins of the last selection may still ring; a new shower starts its own sound.
    stopSound();
    playSound(kSound);
}

void GameEntryForestBall::endAction()
{
    stopBody();
    mParts.stop();
    mCoins->stop();
}

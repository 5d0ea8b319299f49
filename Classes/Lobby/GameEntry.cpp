/*
 * Builds and drives the common layers of a lobby machine: light and glow first, then a body node
 * that a derived entry fills through buildMachine(). The constructor reads the game's info for the
 * lock, badge and unlock tip; without that info mLock and mUnlockTip stay null, and later calls
 * test them. Overrides of beginAction() and endAction() use startBody() and stopBody() to move and
 * reset the body. Breaking the lock clears mLock and runs the download check that the constructor
 * skips for a locked game.
 */
#include "Lobby/GameEntry.h"

#include "Audio.h"
#include "Data/DataMng.h"
#include "Data/GameMng.h"
#include "Games.h"
#include "Lobby/LobbyLock.h"
#include "Lobby/SelectedLight.h"
#include "Part/SimpleAction.h"
#include "Protocol/GameKind.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGameEntry {
const SpriteInfo spGlow{"image_entry_halo.png", {0, -202}};
const SpriteInfo spLock{"image_entry_lock.png"};
const SpriteInfo spWideLock{"image_entry_lock1.png"};
/// By badge number, from 1.
const SpriteInfo spBadges[] = {
    {"image_game_tag0.png", {-60, 60}, {0.8f, 0.2f}},
    {"image_game_tag1.png", {-60, 60}, {0.8f, 0.2f}},
};
const SpriteInfo spUnlockTip{"image_new_game_unlock.png"};
constexpr const char* kUnlockParticles = "unlock.plist";
constexpr float kUnlockParticleScale = 0.3f;

/// Where the lock hangs on each machine, by game kind.
constexpr Vec2 kLockOffsets[kGameKindCount] = {{0, -104}, {0, -104}, {0, -104}, {0, -100},
                                               {0, -98},  {0, -112}, {0, -104}, {0, -108}};

// The glow: a ring that widens and fades every 0.8 s.
constexpr float kRingFrom = 0.2f;
constexpr float kRingTo = 1.3f;
constexpr float kRingSeconds = 0.5f;
constexpr float kRingPause = 0.3f;

// The badge grows in, rocks, waits, shrinks away and waits again.
constexpr float kBadgeGrow = 0.5f;
constexpr float kBadgeRock = 10;
constexpr float kBadgeShow = 2;
constexpr float kBadgeRest = 1;

constexpr float kTipY = -190;
constexpr float kTipBob = 10;
constexpr float kTipBobSeconds = 0.2f;
constexpr float kTipBobRate = 1.5f;
constexpr float kTipTurn = 1.5f;

// The selected body rocks once and beats like a heart every 2 s.
constexpr float kBodyRock = 5;
constexpr float kBodyRockSeconds = 0.3f;
constexpr float kBeats[] = {1.08f, 0.96f, 1.04f, 1.0f};
constexpr float kBeatStep = 0.1f;
constexpr float kBeatPause = 1.6f;
} // namespace SrcGameEntry

GameEntry* GameEntry::Create(int kind, Callback onTap)
{
    const Games::Row* game = Games::find(kind);
    return game ? game->makeEntry.call(std::move(onTap)) : new GameEntry(kNoGame);
}

GameEntry::GameEntry(int kind)
    : mGameKind(kind), mLight(addChild(new SelectedLight)), mGlow(addChild(LoadSprite(SrcGameEntry::spGlow))),
      mBody(addChild(new Node))
{
    using namespace SrcGameEntry;
    mLight->setVisible(false);
    buildGlow();

    // The range test comes before the lookup and before kLockOffsets[kind] below. kNoGame is -1,
    // so a plain entry leaves here with its light and glow but no lock, badge or tip.
    const bool known = kind >= 0 && kind < kGameKindCount;
    const auto info = known ? DataMng::Get()->games().getGameInfo(size_t(kind)) : nullptr;
    if (!info)
        return;
    if (!info->unlocked) {
        mLock = LoadSprite(kind == kGameWaterMargin ? spWideLock : spLock);
        mLock->setPosition(kLockOffsets[kind]);
        mBody->addChild(mLock, kLockZ);
    }
    buildBadge(info->badge);
    mUnlockTip = addChild(LoadSprite(spUnlockTip), kUnlockTipZ);
    mUnlockTip->setVisible(false);
    if (!mLock)
        checkDownload();
}

void GameEntry::buildGlow()
{
    using namespace SrcGameEntry;
    mGlow->setVisible(false);
    // The cycle runs from construction on, seen or not; beginAction() only makes it visible. Scale
    // and opacity are set back at the start of each round, because the ring would otherwise
    // already be at 1.3 and transparent, with nothing left to animate.
    mGlow->run(forever(sequence(callWithNode([](Node& glow) {
                                    glow.setScale(kRingFrom);
                                    glow.setOpacity(255);
                                }),
                                spawn(scaleTo(kRingSeconds, kRingTo), fadeOut(kRingSeconds)), delay(kRingPause))));
}

void GameEntry::buildBadge(int badge)
{
    using namespace SrcGameEntry;
    // Badge 1 shows spBadges[0] and 2 shows spBadges[1]; 0 and 3 show nothing. The test for less
    // than 1 keeps 0 from reaching index -1.
    if (badge < 1 || size_t(badge) > std::size(spBadges))
        return;
    Sprite* sprite = addChild(LoadSprite(spBadges[badge - 1]));
    sprite->setScale(0);
    sprite->run(forever(sequence(scaleTo(kBadgeGrow, 1), SimpleAction::Rock(kBadgeRock, kBadgeGrow), delay(kBadgeShow),
                                 scaleTo(kBadgeGrow, 0), delay(kBadgeRest))));
}

void GameEntry::beginAction()
{
    mLight->setVisible(true);
    mGlow->setVisible(true);
}

void GameEntry::endAction()
{
    mLight->setVisible(false);
    mGlow->setVisible(false);
}

void GameEntry::setEnabledEntry(bool enabled)
{
    if (mMachine)
        mMachine->setEnabled(enabled);
}

void GameEntry::unlock(Callback done)
{
    using namespace SrcGameEntry;
    if (!mLock)
        return;
    // Read before the lock goes. This is a position within mBody, used unchanged for children of
    // the entry, which fits as long as the body sits at the entry's origin.
    const Vec2 at = mLock->position();
    addChild(new LobbyLock(std::move(done)))->setPosition(at);
    auto* burst = addChild(new Particles(kUnlockParticles));
    burst->setPosition(at);
    burst->setScale(kUnlockParticleScale);
    mLock->removeFromParent();
    mLock = nullptr;
    checkDownload();
}

void GameEntry::showUnlockTip(int index, int count)
{
    using namespace SrcGameEntry;
    if (!mUnlockTip)
        return;
    // A repeated call must not stack a second cycle on the first, so the old actions are stopped.
    // The height is set back because a bob cut short can leave the tip off kTipY.
    mUnlockTip->stopAllActions();
    mUnlockTip->setY(kTipY);
    mUnlockTip->run(SimpleAction::JumpUpDown(kTipBob, kTipBobSeconds, kTipBobRate));
    if (count == 1) {
        mUnlockTip->setVisible(true);
        return;
    }
    mUnlockTip->setVisible(false);
    // Each tip's cycle lasts count * 1.5 s, which keeps the turns apart when the tips start
    // together. For index 1 of 3 it is 1.5 s hidden, 1.5 s shown and 1.5 s hidden, 4.5 s in all.
    // The bob goes on beside it.
    mUnlockTip->run(forever(sequence(delay(float(index) * kTipTurn), show(), delay(kTipTurn), hide(),
                                     delay(float(count - index - 1) * kTipTurn))));
}

void GameEntry::hideUnlockTip()
{
    if (!mUnlockTip)
        return;
    mUnlockTip->setVisible(false);
    mUnlockTip->stopAllActions();
}

void GameEntry::buildMachine(const char* image, Callback onTap, GameEntryParts& parts, std::span<const EntryPart> table)
{
    parts.build(table, PartLayer::UnderMachine, mBody, this);
    Menu* menu = mBody->addChild(CreateMenu());
    mMachine = menu->addChild(LoadButton(ButtonInfo3{image}));
    parts.build(table, PartLayer::OverMachine, mBody, this);
    parts.build(table, PartLayer::OnEntry, mBody, this);
    mMachine->setCallback([onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
}

void GameEntry::startBody()
{
    using namespace SrcGameEntry;
    // The qualified call is needed: overrides of beginAction() call startBody(), so a virtual call
    // here would come back to the override and never end.
    GameEntry::beginAction();
    std::vector<Action> beat;
    for (const float scale : kBeats)
        beat.push_back(scaleTo(kBeatStep, scale));
    beat.push_back(delay(kBeatPause));
    mBody->run(SimpleAction::Rock(kBodyRock, kBodyRockSeconds));
    mBody->run(forever(sequence(std::move(beat))));
}

void GameEntry::stopBody()
{
    GameEntry::endAction();
    // Stopping can catch the body in mid-rock or mid-beat, so rotation and scale are set back by
    // hand.
    mBody->stopAllActions();
    mBody->setRotation(0);
    mBody->setScale(1);
}

void GameEntry::playSound(const char* file)
{
    mSoundId = Audio::getInstance()->play(file);
}

void GameEntry::stopSound()
{
    if (mSoundId > 0)
        Audio::getInstance()->stop(unsigned(mSoundId));
    mSoundId = -1;
}

/*
 * Shows the offered games as machines and turns taps and drags into a choice of game. The
 * constructor creates the strip first, fills it with entries, then places them by their number;
 * above four, the strip can be dragged. A tap passes the level and VIP checks, then selects the
 * machine, and a tap on the selected one enters, or spends a key through a server request. The
 * chosen kind goes to the owner through mOnChosen. Positions in mEntries serve as indexes for
 * taps, selection and unlocking, so the vector must keep its order once built.
 */
#include "Lobby/LobbyGameLayer.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/DesignScreen.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/GameMng.h"
#include "GameLayerBase.h"
#include "GameScene.h"
#include "Guarded.h"
#include "Lobby/GameEntry.h"
#include "Lobby/LobbyEffects.h"
#include "Lobby/Logo.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuTips.h"
#include "MySrc.h"
#include "Protocol/LobbyMessages.h"
#include "Reply.h"
#include "velk_engine2dx/Kit.h"

namespace SrcLobbyGameLayer {
const ButtonInfo3 btFishing{"image_menu_shared_bt_back_big.png", 2, {55, 690}};

/// One to three machines stand on the left, middle and right points.
const Vec2 kLeft{-365, -15};
const Vec2 kCentre{0, -18};
const Vec2 kRight{365, -15};
/// Four stand in a row; more on a strip that is dragged.
constexpr float kRowLeft = 200;
constexpr float kRowStep = 320;
constexpr float kStripLeft = 190;
constexpr float kStripStep = 300;
constexpr float kStripRight = 1240;
constexpr float kRowY = 360;

/// Touches below it belong to the bottom bar.
constexpr float kDragFloor = 120;
/// How far the strip may be pulled past an end, resisting more and more.
constexpr float kStretch = 500;
// One less than kStretch, so the divisor kStretch - over never falls below 1 where it is used.
constexpr float kStretchLimit = 499;
/// A longer drag is no tap.
constexpr float kTapSlop = 10;
constexpr float kSettleSeconds = 0.3f;
constexpr float kSettleEasing = 2;
// The strip coasts on by this many times the last move: a final step of -20 carries it another
// -100.
constexpr float kFlingFactor = 5;

constexpr int kLevelsPerKey = 5;
} // namespace SrcLobbyGameLayer

namespace {

DataMng& hub()
{
    return *DataMng::Get();
}

bool isLocked(int kind)
{
    // A kind without game info counts as not locked, so it gets no unlock tip and does not add to
    // the count.
    const std::shared_ptr<CGameInfoBase> game = hub().games().getGameInfo(size_t(kind));
    return game && !game->unlocked;
}

} // namespace

LobbyGameLayer::LobbyGameLayer(OnChosen onChosen) : mOnChosen(std::move(onChosen))
{
    buildDecorations();
    buildEntries();
    // Needs the finished entry list, as the number of machines decides the layout and whether
    // dragging exists.
    layOut();
    if (RemoteConfig::Get()->k_tovramelina)
        buildFishingButton();
    else if (size_t(mSelectedIndex) < mEntries.size())
        mEntries[size_t(mSelectedIndex)]->beginAction();
}

GameEntry* LobbyGameLayer::CreateEntry(int kind, std::function<void()> onTap)
{
    return GameEntry::Create(kind, std::move(onTap));
}

void LobbyGameLayer::buildDecorations()
{
    addChild(LoadSprite(MySrc::SrcLobbyBG))->setPosition(ccex::P::middle());
    addChild(new LobbyEffects(true));
    // The fishing edition goes without the logo.
    if (!RemoteConfig::Get()->k_tovramelina)
        addChild(new Logo);
    // Created before buildEntries, which adds the machines to it. Moving this one node moves them
    // together.
    mStrip = addChild(new Layer);
}

void LobbyGameLayer::buildEntries()
{
    // A copy, so the erase below does not alter the list held by the configuration.
    std::vector<int> kinds = RemoteConfig::Get()->getGameAccess();
    // The fishing edition enters the fishing game by its own button.
    if (RemoteConfig::Get()->k_tovramelina)
        std::erase(kinds, int(kGameFishing));
    for (size_t i = 0; i < kinds.size(); ++i) {
        const int kind = kinds[i];
        const int index = static_cast<int>(i);
        // The captured index equals the entry's place in mEntries, since both advance together in
        // this loop and fishing was erased beforehand.
        mEntries.push_back(mStrip->addChild(CreateEntry(kind, [this, kind, index] { onTap(kind, index); })));
    }
}

void LobbyGameLayer::layOut()
{
    using namespace SrcLobbyGameLayer;

    const size_t n = mEntries.size();
    const auto at = [&](size_t i, Vec2 offset) { mEntries[i]->setPosition(ccex::P::middle(offset)); };
    if (n == 1) {
        at(0, kCentre);
    } else if (n == 2) {
        // Two machines stand halfway between the three points: (-365 + 0) / 2 puts the first at
        // -182.5 from the middle, and the second lands at +182.5.
        at(0, (kLeft + kCentre) / 2.0f);
        at(1, (kCentre + kRight) / 2.0f);
    } else if (n == 3) {
        at(0, kLeft);
        at(1, kCentre);
        at(2, kRight);
    } else if (n == 4) {
        for (size_t i = 0; i < n; ++i)
            mEntries[i]->setPosition({kRowLeft + kRowStep * float(i), kRowY});
    } else if (n > 4) {
        mDragMode = true;
        mDragStep = kStripStep;
        for (size_t i = 0; i < n; ++i)
            mEntries[i]->setPosition({kStripLeft + kStripStep * float(i), kRowY});
        // The strip's lowest resting x. With six machines it is 1240 - 1800 = -560, which brings
        // the last one from 190 + 1500 = 1690 to 1130 on screen.
        mMinStripX = kStripRight - kStripStep * float(n);
        buildDragArea();
    }
}

void LobbyGameLayer::buildDragArea()
{
    AddOneByOneTouch(
        addChild(new Node), false, [this](const Touch& touch) { return onDragBegan(touch); },
        [this](const Touch& touch) { onDragMoved(touch); }, [this](const Touch& touch) { onDragEnded(touch); });
}

void LobbyGameLayer::buildFishingButton()
{
    Menu* menu = addChild(CreateMenu());
    // No machine stands for fishing in this edition, so the button reports that kind to the owner
    // itself.
    menu->addChild(LoadButton(SrcLobbyGameLayer::btFishing))->setCallback([this] {
        if (mOnChosen)
            mOnChosen(kGameFishing);
    });
}

// Taps

void LobbyGameLayer::onTap(int kind, int index)
{
    using namespace SrcLobbyGameLayer;

    Audio::getInstance()->play("sound_open_scene.mp3");
    const std::shared_ptr<CGameInfoBase> game = hub().games().getGameInfo(size_t(kind));
    if (!game)
        return;
    const CPlayerDetailInfo& self = *hub().self;
    // Level and VIP are checked before selection, so a machine the player may not enter yet
    // explains why on the first tap and is never selected by it.
    if (self.level < game->levelNeeded) {
        GameScene::ShowMenuLit(
            new MenuTips(TextMng::getFmt("EnterGameLockLevel_D", game->levelNeeded), MenuTips::kUntilPressed, {}));
        return;
    }
    if (self.vipLevel < game->vipLevelNeeded) {
        GameScene::ShowMenuLit(
            new MenuTips(TextMng::getFmt("EnterGameLockVip_D", game->vipLevelNeeded), MenuTips::kUntilPressed, {}));
        return;
    }
    // The first tap on another machine ends here; entering or unlocking takes a second one.
    if (index != mSelectedIndex)
        return select(index);

    if (!game->unlocked && self.keys == 0) {
        // Integer division rounds down to the next multiple of five above the player's level:
        // level 7 gives 7 / 5 * 5 + 5 = 10, and level 10 gives 15.
        MenuTips::ShowTips(
            TextMng::getFmt("KeyNeedToUnlock_D", self.level / kLevelsPerKey * kLevelsPerKey + kLevelsPerKey));
    } else if (!game->unlocked) {
        // A key is spent only after the player confirms. The callback runs later, once this method
        // has returned, hence the guard on this page.
        GameScene::ShowMenu(new MenuAlert(TextMng::get("Tip"), TextMng::get("KeyUsedOrNot"), TextMng::get("OK"),
                                          guarded(this, [this, kind, index] { unlockWithKey(kind, index); }),
                                          TextMng::get("Cancel"), {}, false));
    } else if (mEntries[size_t(index)]->tryEnterGame(false) && mOnChosen) {
        mOnChosen(kind);
    }
}

void LobbyGameLayer::select(int index)
{
    // The old index may come from an earlier page with more machines, so it is checked; the new
    // one comes from an existing entry.
    if (size_t(mSelectedIndex) < mEntries.size())
        mEntries[size_t(mSelectedIndex)]->endAction();
    mEntries[size_t(index)]->beginAction();
    mSelectedIndex = index;
}

void LobbyGameLayer::unlockWithKey(int kind, int index)
{
    const std::shared_ptr<CGameInfoBase> game = hub().games().getGameInfo(size_t(kind));
    req_unlock_game unlock;
    unlock.serverGameType = static_cast<uint8_t>(game->serverType);
    // Capturing the shared pointer keeps the game info alive until the reply, so the unlocked flag
    // is set on the same object that was asked about.
    request(this, unlock, [this, game, index](const res_unlock_game& reply) {
        // A refusal says nothing: the key count is the server's to tell.
        if (reply.result != 0)
            return;
        game->unlocked = true;
        mEntries[size_t(index)]->unlock([] {
            MenuTips::ShowTips(TextMng::get("KeyUnlockOK"));
            // Sent after the machine's unlock has called back; LobbyLayer answers this event with
            // checkUnlockTip, which renumbers or hides the remaining tips.
            GameScene::notify(&GameLayerBase::onGameEvent, std::string("check_unlock_tip"), int64_t{0});
        });
    });
}

void LobbyGameLayer::checkUnlockTip()
{
    if (hub().self->keys == 0) {
        for (GameEntry* entry : mEntries)
            entry->hideUnlockTip();
        return;
    }
    // Counted ahead of the loop because each tip is given the total as well as its own rank: with
    // machines 1 and 3 locked they receive (0, 2) and (1, 2).
    const int locked =
        static_cast<int>(std::ranges::count_if(mEntries, [](GameEntry* entry) { return isLocked(entry->gameKind()); }));
    int rank = 0;
    for (GameEntry* entry : mEntries) {
        if (isLocked(entry->gameKind()))
            entry->showUnlockTip(rank++, locked);
        else
            entry->hideUnlockTip();
    }
}

// The strip

bool LobbyGameLayer::onDragBegan(const Touch& touch)
{
    // Catches a strip that is still settling, so the finger and the old movement do not both shift
    // it.
    mStrip->stopAllActions();
    // Undoes the disabling left by the previous drag, even when this touch is then refused for
    // being too low.
    for (GameEntry* entry : mEntries)
        entry->setEnabledEntry(true);
    mLastDx = 0;
    return touch.location.y >= SrcLobbyGameLayer::kDragFloor;
}

void LobbyGameLayer::onDragMoved(const Touch& touch)
{
    using namespace SrcLobbyGameLayer;

    float dx = touch.location.x - touch.previous.x;
    const float x = mStrip->position().x;
    // Past either end the strip gives less and less.
    const auto resist = [&](float over) { return over > kStretchLimit ? 0.0f : dx / (kStretch / (kStretch - over)); };
    // Only movement away from the strip's range is damped; pulling back towards it follows the
    // finger in full.
    if (x > 0 && dx > 0)
        dx = resist(x);
    else if (x < mMinStripX && dx < 0)
        dx = resist(mMinStripX - x);
    // The damped step is kept, since onDragEnded uses it as the speed of the fling.
    mLastDx = dx;
    mStrip->setX(x + dx);
}

void LobbyGameLayer::onDragEnded(const Touch& touch)
{
    using namespace SrcLobbyGameLayer;

    // Measures the net horizontal distance from where the touch began; beyond 10, the machines are
    // disabled so that the release does not choose one.
    if (std::abs(touch.location.x - touch.start.x) > kTapSlop) {
        for (GameEntry* entry : mEntries)
            entry->setEnabledEntry(false);
    }
    const float x = mStrip->position().x;
    float by = 0;
    // A strip past an end returns exactly to that end. Otherwise it coasts, but only if the target
    // stays strictly inside the range: from -100 a last step of 30 would reach 50, so it stays
    // put.
    if (x > 0)
        by = -x;
    else if (x < mMinStripX)
        by = mMinStripX - x;
    else if (const float target = x + kFlingFactor * mLastDx; target > mMinStripX && target < 0)
        by = kFlingFactor * mLastDx;
    if (by != 0)
        mStrip->run(moveBy(kSettleSeconds, {by, 0}).eased(ease::out(kSettleEasing)));
}

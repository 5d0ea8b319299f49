/*
 * Builds the fishing room and turns the player's input into bullets. Touches and the two buttons
 * only store an aim point and set flags; the timer named Shoot acts on them, and its tick decides
 * whether a bullet leaves through onShoot. Room data is shared through FishGameDataMng, while
 * roomCopy is a private snapshot that has to be kept in step where both are used. A bet is
 * unlocked by a server reply and selected only after the tip that announces it. Leaving first
 * stops every timer, then waits until no sent hit is unanswered before the room's data is given
 * up.
 */
#include "GameFish2/FishMain.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/DesignScreen.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/CommonInfoMng.h"
#include "Data/DataMng.h"
#include "FunnelNode.h"
#include "GameFish2/BulletLayer.h"
#include "GameFish2/Cannon.h"
#include "GameFish2/CannonLayer.h"
#include "GameFish2/FishDraw.h"
#include "GameFish2/FishGameDataMng.h"
#include "GameFish2/FishKind.h"
#include "GameFish2/FishLayer.h"
#include "GameFish2/FishUnlockBet.h"
#include "GameFish2/FishUnlockPop.h"
#include "GameFish2/FishUserInfo.h"
#include "GameScene.h"
#include "Global.h"
#include "Guarded.h"
#include "Menu/MenuGotItem.h"
#include "Menu/MenuNotice.h"
#include "Menu/MenuTips.h"
#include "NoticeLayer.h"
#include "Part/ButtonCrate.h"
#include "Part/ShopButtons.h"
#include "Part/SideMenu.h"
#include "Protocol/Client.h"
#include "Protocol/FishingMessages.h"
#include "Reply.h"
#include "Screens.h"
#include "WaitLayer.h"
#include "engine/Particles.h"
#include "engine/Stage.h"
#include "shared/android/Alert.h"
#include "velk/Log.h"
#include "velk_engine2dx/Kit.h"

namespace SrcFishMain {
const SpriteInfo spBg[] = {
    {"image_game_fish_bg_bg0.jpg", {667, 375}}, {"image_game_fish_bg_bg1.jpg", {667, 375}},
    {"image_game_fish_bg_bg2.jpg", {667, 375}}, {"image_game_fish_bg_bg3.jpg", {667, 375}},
    {"image_game_fish_bg_bg4.jpg", {667, 375}}, {"image_game_fish_bg_bg5.jpg", {667, 375}},
    {"image_game_fish_bg_bg6.jpg", {667, 375}}, {"image_game_fish_bg_bg7.jpg", {667, 375}},
    {"image_game_fish_bg_bg8.jpg", {667, 375}}, {"image_game_fish_bg_bg9.jpg", {667, 375}},
};
/// By state: off, then on.
const ButtonInfo3 btFast[] = {{"image_game_fish_fast.png", 2, {54, 370}},
                              {"image_game_fish_fast_off.png", 2, {54, 370}}};
// Same order as btFast, because setAutoButton picks index 1 for on and 0 for off.
const ButtonInfo3 btAuto[] = {{"fish_auto.png", 2, {54, 270}}, {"fish_auto1.png", 2, {54, 270}}};
const Vec2 bubblePos[] = {{218, 72}, {906, 73}, {673, 522}, {1222, 626}};
constexpr const char* kBubbles = "fish_bg_bubble.plist";

constexpr Vec2 kCratePosition{54, 570};
constexpr Vec2 kStorePosition{54, 470};
constexpr const char* kLockedBetNoticeKey = "FishLockedBet";
constexpr float kNoticeSeconds = 0.5f;
constexpr float kUnlockWaitSeconds = 5;
constexpr float kLeaveTickSeconds = 0.1f;
constexpr float kLeaveWaitSeconds = 5;
} // namespace SrcFishMain

namespace {

// Hands the node back in its own type, so it can be created, placed and added in one expression
// and still be stored in a typed field such as crateButton.
template <typename T>
T* at(T* node, Vec2 position)
{
    node->setPosition(position);
    return node;
}

} // namespace

// The order matters: myCannon reads cannonLayer, so the layers must exist before touches are
// listened to and before the avatar mark is set at the end.
FishMain::FishMain() : GameLayerBase("")
{
    GameScene::Get()->noticeLayer()->showChat(true);
    buildBackground();
    // A copy, not a reference: later changes to the shared room do not reach it. The score limit
    // in shootTick is read from here.
    roomCopy = *FishGameDataMng::Get()->getRoomInfo();
    reportFunnel(true);
    buildLayers();
    buildButtons();
    GameScene::Get()->noticeLayer()->showChat(true);
    listenToTouches();
    buildSideMenu();
    buildBubbles();
    showUnlockInfo();
    if (!FishGameDataMng::NoOther) {
        startUserCheck();
        beginOtherShoot();
    }
    startHitCheck();
    startSync();
    // Called by hand so that the mark is right from the start, without waiting for a change event.
    onUpdateAvatarMark();
}

void FishMain::buildBackground()
{
    // The remainder keeps the draw inside the list: with ten pictures, a draw of 27 shows index 7.
    // The size comes from the array, so a picture can be added without touching this line.
    const SpriteInfo& background = SrcFishMain::spBg[FishDraw::next() % std::size(SrcFishMain::spBg)];
    addChild(at(LoadSprite(background), ccex::P::middle()), kZBackground);
}

// Only room indices 0 and 1 are logged; any other index passes silently.
void FishMain::reportFunnel(bool entering) const
{
    const int room = FishGameDataMng::Get()->getSceneIdx();
    if (room == 0)
        ClientHelper::DoLogAction(entering ? FunnelNode::kFirstFishRoomEntered : FunnelNode::kFirstFishRoomLeft);
    else if (room == 1)
        ClientHelper::DoLogAction(entering ? FunnelNode::kSecondFishRoomEntered : FunnelNode::kSecondFishRoomLeft);
}

void FishMain::buildLayers()
{
    fishLayer = addChild(new FishLayer(true), kZFish);
    bulletLayer = addChild(new BulletLayer, kZBullets);
    cannonLayer = addChild(new CannonLayer, kZCannons);
}

void FishMain::buildButtons()
{
    using namespace SrcFishMain;

    crateButton = addChild(at(new ButtonCrate, kCratePosition), kZButtons);
    if (!RemoteConfig::Get()->k_no_store)
        addChild(at(new ButtonStore, kStorePosition), kZButtons);

    Menu* menu = addChild(CreateMenu(), kZButtons);
    fastButton = menu->addChild(LoadButton(btFast[0]));
    fastButton->setCallback([this] {
        Audio::getInstance()->play("sound_press_1.mp3");
        onFastButton();
    });
    autoButton = menu->addChild(LoadButton(btAuto[0]));
    autoButton->setCallback([this] {
        Audio::getInstance()->play("sound_press_1.mp3");
        onAutoButton();
    });
}

void FishMain::listenToTouches()
{
    touchListener = AddOneByOneTouch(
        this, true,
        [this](const Touch& touch) {
            // Kept even when there is no cannon to turn, since each later tick fires at this
            // point.
            aimPoint = touch.location;
            if (Cannon* cannon = myCannon())
                cannon->aim(aimPoint);
            // During auto fire a touch only moves the aim. Starting here would also let the
            // release below end the auto fire.
            if (!autoShoot)
                beginShoot();
            return true;
        },
        [this](const Touch& touch) {
            aimPoint = touch.location;
            if (Cannon* cannon = myCannon())
                cannon->aim(aimPoint);
        },
        [this](const Touch&) {
            // Clears the flag only; the next shootTick cancels the timer. A quick second tap finds
            // the timer still running, so tapping cannot beat the shoot interval.
            if (!autoShoot)
                shooting = false;
        });
}

void FishMain::buildSideMenu()
{
    addChild(new SideMenu([this] {
                 // Touches must not start new shots while the room is being left. Clearing the
                 // pointer keeps a second call from removing the same listener twice.
                 if (touchListener) {
                     removeTouchListener(touchListener);
                     touchListener = nullptr;
                 }
                 leaveGame();
                 return false;
             }),
             kZButtons);
}

void FishMain::buildBubbles()
{
    for (Vec2 position : SrcFishMain::bubblePos)
        addChild(at(new Particles(SrcFishMain::kBubbles), position), kZBackground);
}

// May be null, so callers check the result before use.
Cannon* FishMain::myCannon() const
{
    return cannonLayer->getCannon(FishGameDataMng::Get()->getMyCanIdx());
}

// Unlocking bets

void FishMain::showUnlockInfo()
{
    // The panel for the previous bet goes first, or the new one would be stacked on top of it.
    if (Node* old = childNamed("unlock_bar"))
        old->removeFromParent();

    const CFishRoom& room = *FishGameDataMng::Get()->getRoomInfo();
    // The count of unlocked bets is also the index of the next locked one. With 2 unlocked, index
    // 2 is the third bet, and the previous level comes from index 1.
    const int k = room.unlockedCount;
    if (k >= 0 && size_t(k) < room.bets.size() && size_t(k) < room.unlockLevels.size()) {
        const int prevLevel = k > 0 ? room.unlockLevels[size_t(k - 1)] : 0;
        // The reward list may be shorter than the bets; a missing entry shows as 0.
        const int64_t reward = size_t(k) < room.unlockRewards.size() ? room.unlockRewards[size_t(k)].count : 0;
        auto* panel = new FishUnlockBet(
            prevLevel, room.unlockLevels[size_t(k)], int(room.bets[size_t(k)]), reward, [this] { onUnlockTap(); },
            true);
        addChild(panel, kZButtons)->setName("unlock_bar");
    } else {
        addChild(new FishUnlockBet([] { GameScene::ShowMenu(new FishUnlockPop); }, true), kZButtons);
    }
}

void FishMain::onUnlockTap()
{
    const CFishRoom& room = *FishGameDataMng::Get()->getRoomInfo();
    const CPlayerDetailInfo& self = *DataMng::Get()->self;
    // A negative count is treated as 0, since the cast would otherwise turn it into a huge index.
    const size_t k = size_t(std::max(room.unlockedCount, 0));
    // The size checks stand before the lookups they protect. Both the player's level and the VIP
    // level must reach the bet's limits.
    const bool ready = k < room.bets.size() && k < room.unlockLevels.size() && k < room.unlockVipLevels.size() &&
                       self.level >= room.unlockLevels[k] && self.vipLevel >= room.unlockVipLevels[k];
    if (!ready) {
        GameScene::ShowMenu(new FishUnlockPop);
        return;
    }
    ClientHelper::DoReqFishUnlock(awaitReply(this, [this](const res_fishing_unlock_bet& reply) { onUnlocked(reply); },
                                             {.timeout = SrcFishMain::kUnlockWaitSeconds}));
}

void FishMain::onUnlocked(const res_fishing_unlock_bet& reply)
{
    CFishRoom& room = *FishGameDataMng::Get()->getRoomInfo();
    const size_t unlocked = reply.unlockedCount;
    // A count of 0 or past the list would select a bet that does not exist.
    if (reply.result != 0 || unlocked == 0 || unlocked > room.bets.size()) {
        Zorv::ShowAlert("ERROR", "Data Error, Restart Game!!", "Restart", [] { Global::RestartGame(true); });
        return;
    }
    // Both the shared room and the snapshot are updated, or they would disagree about the unlocked
    // bets.
    room.unlockedCount = int(unlocked);
    roomCopy.unlockedCount = int(unlocked);
    // The newest bet is the last one unlocked: a count of 3 gives index 2.
    const size_t index = unlocked - 1;
    const int64_t reward = index < room.unlockRewards.size() ? room.unlockRewards[index].count : 0;
    // The callback captures the index by value and not the reply, which is only borrowed for this
    // call.
    MenuTips::ShowTips(TextMng::getFmt("FishUnlockOK_L", (long long)room.bets[index], (long long)reward),
                       guarded(this, [this, index] { unlockBet(int(index)); }));
}

// Relies on onUnlocked having stored the new count, because the rebuilt panel takes the next
// locked bet from it. The bet is selected before the cannon is refreshed.
void FishMain::unlockBet(int betIndex)
{
    FishGameDataMng::Get()->useBetIndex(betIndex);
    if (Cannon* cannon = myCannon()) {
        cannon->updateBet();
        cannon->unlockBet();
    }
    showUnlockInfo();
}

// Shooting

void FishMain::beginShoot()
{
    shooting = true;
    // A running timer only needs the flag set again. Firing here as well would add bullets between
    // the ticks.
    if (isScheduled("Shoot"))
        return;
    const float interval = FishGameDataMng::Get()->getSelf().shootInterval;
    // The first shot leaves at once instead of after one interval. This tick may refuse and clear
    // the flag, so the timer is started only if the flag is still set.
    shootTick();
    if (shooting)
        schedule("Shoot", interval, [this] { shootTick(); });
}

// The checks run from the strongest reason to stop to the weakest, and doShootMine is asked only
// when all others have passed. If it declines, the flag stays set and the next tick tries again.
void FishMain::shootTick()
{
    FishGameDataMng& room = *FishGameDataMng::Get();
    const int seat = room.getMyCanIdx();
    if (DataMng::Get()->self->getScoreShow() > roomCopy.maxScore) {
        MenuTips::ShowTips(TextMng::get("TooManyScore"), MenuTips::kUntilPressed,
                           guarded(this, [this] { leaveGame(); }));
        shooting = false;
    } else if (blocked || !shooting) {
        shooting = false;
    } else if (bulletLayer->countOf(seat) >= size_t(room.getSelf().bulletCount)) {
        // Full: the tick goes on, and fires once a bullet is gone.
    } else if (!room.isMyBetUnlocked()) {
        GameScene::ShowMenu(
            new MenuNotice(TextMng::get(SrcFishMain::kLockedBetNoticeKey), SrcFishMain::kNoticeSeconds));
        // Auto fire is switched off too, so its button does not stay lit after firing has ended.
        stopFiring();
    } else if (!room.isMyScoreEnough()) {
        Screens::openStore();
        stopFiring();
    } else if (room.doShootMine()) {
        onShoot(seat, aimPoint);
    }
    // Code that merely clears the flag, such as endShoot, relies on this to end the timer.
    if (!shooting)
        cancelTimer("Shoot");
}

void FishMain::stopFiring()
{
    shooting = false;
    autoShoot = false;
    setAutoButton(false);
}

// Applies a flag that the caller has already flipped; it does not toggle by itself.
void FishMain::doAutoShoot()
{
    setAutoButton(autoShoot);
    if (autoShoot)
        beginShoot();
    else
        shooting = false;
}

void FishMain::setAutoButton(bool on)
{
    ResetButton(autoButton, SrcFishMain::btAuto[on ? 1 : 0]);
}

// A seat without a cannon fires nothing.
bool FishMain::onShoot(int seat, Vec2 target)
{
    Cannon* cannon = cannonLayer->getCannon(seat);
    if (!cannon)
        return true;
    // The bullet flies at the angle the cannon reports, so barrel and shot agree.
    const float angle = cannon->aim(target);
    cannon->updateUserData(false, true);
    cannon->fire();
    const FishGameUser& user = FishGameDataMng::Get()->getUser(seat);
    // The bullet carries the bet it was fired with, and onHit settles with that one, even if the
    // player changes the bet while it flies.
    bulletLayer->addBullet(new Bullet(cannon->position(), angle, user.betLevel, seat, int(user.bet), user.bulletSpeed),
                           seat);
    return true;
}

void FishMain::onFastButton()
{
    // The level must be above the constant; a player exactly at it gets the tip.
    if (DataMng::Get()->self->vipLevel <= FishGameUser::kFastVipLevel) {
        MenuTips::ShowTips(TextMng::get("VIP5UpCanStartLaunchFunction"), MenuTips::kUntilPressed);
        return;
    }
    fastShoot = !fastShoot;
    ResetButton(fastButton, SrcFishMain::btFast[fastShoot ? 1 : 0]);
    // Must come before firing restarts, because beginShoot reads the interval only once, when it
    // sets up the timer.
    FishGameDataMng::Get()->setFastShoot(fastShoot);

    // A running tick keeps its old interval, so it goes, and firing restarts at the new rate.
    cancelTimer("Shoot");
    if (autoShoot) {
        autoShoot = false;
        setAutoButton(false);
        shooting = false;
        // Auto fire comes back through a timer with no delay rather than within this call. Leaving
        // the room in between cancels it with the other timers.
        scheduleOnce("REAUTO", 0, [this] {
            autoShoot = true;
            setAutoButton(true);
            beginShoot();
        });
    } else if (shooting) {
        beginShoot();
    }
}

void FishMain::onAutoButton()
{
    // The month card is checked only when switching on, so auto fire can still be switched off
    // after the card has run out.
    if (!autoShoot && DataMng::Get()->commonInfo().monthCardDaysLeft == 0) {
        MenuTips::ShowTips(TextMng::get("MCardAuto"), guarded(this, [] { Screens::openMonthCard(); }));
        return;
    }
    autoShoot = !autoShoot;
    doAutoShoot();
}

void FishMain::updateScore(int seat)
{
    if (Cannon* cannon = cannonLayer->getCannon(seat))
        cannon->updateUserData(false, true);
}

// The layer's events

void FishMain::onSelfInfoChange()
{
    if (Cannon* cannon = myCannon()) {
        cannon->updateUserData(true, false);
        cannon->updateCannon();
    }
}

void FishMain::onSelfScoreChange()
{
    if (Cannon* cannon = myCannon())
        cannon->updateUserData(false, true);
}

void FishMain::onCrateInfoChange()
{
    if (crateButton)
        crateButton->updateTime();
}

void FishMain::onUpdateAvatarMark()
{
    Cannon* cannon = myCannon();
    if (cannon && cannon->getUserInfo() && cannon->getUserInfo()->avatar)
        cannon->getUserInfo()->avatar->setMark(Global::hasAvatarMark());
}

void FishMain::onGotItem(int itemId, int64_t count)
{
    // Without a cannon the item appears from the middle of the screen.
    const Cannon* cannon = myCannon();
    GameScene::ShowMenu(new MenuGotItem(itemId, count, cannon ? cannon->position() : ccex::P::middle()));
}

// Leaving

void FishMain::leaveGame()
{
    // Has to come first: it would also cancel the Leave timer started below, and a CheckNet tick
    // left running would clear blocked once the last hit is answered.
    cancelAllTimers();
    blocked = true;
    GameScene::Get()->waitLayer()->beginWait(kWaitFishLeave, TextMng::get("OnLoading"), SrcFishMain::kLeaveWaitSeconds,
                                             false);
    schedule("Leave", SrcFishMain::kLeaveTickSeconds, [this] { leaveTick(); });
    reportFunnel(false);
}

void FishMain::leaveTick()
{
    GameScene::Get()->waitLayer()->endWait(kWaitFishLeave);
    // Hits still on their way are settled before the room is left.
    if (FishGameDataMng::Get()->getSentHitCount() != 0)
        return;
    cancelTimer("Leave");
    FishGameDataMng::Get()->leave();
    // The handler is dropped only now, because its replies are what bring the count of sent hits
    // down to zero.
    stopKeeping<res_fishing2_bet_info>();
    Global::leaveGame(false);

    // A fish that left the sea this frame lives until the frame's end; the next frame begins with these tasks.
    engine::runOnMainThread(guarded(this, [this] {
        const size_t inSea = fishLayer->getAllFish().size();
        // A counter below zero becomes a huge unsigned number here, so it is reported as a
        // mismatch too.
        if (size_t(FishKind::s_ref) != inSea) {
            Zorv::ShowAlert("Error", "Error fish count");
            velk::Log::Verbose(velk::kTraceTag, "FishRef:%d %d", FishKind::s_ref, int(inSea));
        }
    }));
}

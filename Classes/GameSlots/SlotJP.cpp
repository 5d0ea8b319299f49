/*
 * Works the queue of jackpot wins while keeping the pool figures current. A message puts a win
 * into the model; the check timer takes the oldest, stops itself, and leads it through rocket,
 * drop and popup. Dismissing the popup brings the label back and starts the timers again, which is
 * what keeps wins from overlapping. During a drop mDropIndex shields that pool's label from new
 * figures, and mSelfShooting holds an own win back until the player's rockets are done.
 */
#include "GameSlots/SlotJP.h"

#include "Audio.h"
#include "Config/DesignScreen.h"
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/MsgTrans.h"
#include "Data/PlayerCache.h"
#include "Data/WireValues.h"
#include "GameScene.h"
#include "GameSlots/SlotData.h"
#include "GameSlots/SlotJPLabel.h"
#include "GameSlots/SlotJPScore.h"
#include "Menu/MenuAlert.h"
#include "Protocol/SlotMessages.h"
#include "engine/Particles.h"
#include "shared/android/Random.h"
#include "velk/Log.h"
#include "velk_engine2dx/Kit.h"

namespace SrcSlotJP {
/// By pool: the two small pools left and right, the big one between them.
constexpr Vec2 kPoolPositions[] = {{670, 618}, {990, 618}, {830, 618}};
constexpr float kCheckSeconds = 0.5f;
constexpr float kOtherShootSeconds = 0.3f;
constexpr float kLockSelfSeconds = 0.2f;
constexpr float kRollSeconds = 5;
constexpr float kLastJPRollSeconds = 1;
constexpr float kLastJPScale = 1.5f;
constexpr float kBoomSeconds = 2;
constexpr float kResumeRise = 300;
constexpr float kResumeSeconds = 0.5f;
constexpr float kResumeEaseRate = 4;
/// A shooter missing from the cache fires the middle rocket.
constexpr int kUnknownVip = 5;
constexpr uint32_t kPercent = 100;
constexpr uint32_t kShotPercent = 50;
/// Decorative rockets start on the bottom edge up to here, or on the left edge up to its height.
constexpr uint32_t kBottomSpread = 200;
constexpr uint32_t kLeftSpread = 500;
constexpr uint32_t kLeftEdgeOdds = 3;
constexpr uint32_t kSoundOdds = 3;
constexpr const char* kPrevBoom = "prev_boom.plist";
constexpr const char* kBoom = "boom2.plist";

// The rules tip.
constexpr float kTipFontSize = 22;
constexpr float kTipWidth = 515;
/// From the screen's middle, where the dialog stands.
constexpr Vec2 kTipOffset{0, -7};
} // namespace SrcSlotJP

using namespace SrcSlotJP;

SlotJP::SlotJP(const SlotJPLook& look, bool lastJP) : mLook(look), mLastJP(lastJP)
{
    for (int pool = 0; pool < SlotData::kPoolCount; ++pool) {
        // Captures the look by reference, so the look must outlive the layer, as the two global
        // looks do.
        auto rules = [&look] { ShowJPRules(look, true); };
        mLabels[size_t(pool)] = addChild(look.makeLabel(pool, kPoolPositions[pool], rules));
    }
    ShowJPRules(look, false);
    if (!mLastJP)
        return;
    // Comes before updateJP, which picks the roll time and skips the small pools by this mode.
    _setLastJP();
    updateJP();
}

void SlotJP::ShowJPRules(const SlotJPLook& look, bool force)
{
    // Three cases follow: dismissed and not forced shows nothing; dismissed but forced shows the
    // tip with only an okay button; otherwise the tip also offers the button that dismisses it for
    // good.
    const bool dismissed = look.tipsDismissed() != 0;
    if (dismissed && !force)
        return;
    const std::string title = TextMng::get("MenuAlertGoldShow");
    const std::string message = TextMng::get("JPRules");
    MenuAlert* alert = dismissed ? new MenuAlert(title, message, TextMng::get("Okay"), {}, false)
                                 : new MenuAlert(title, message, TextMng::get("DoNotShowJPTips"), look.dismissTips,
                                                 TextMng::get("Okay"), {}, false);
    Label* text = alert->label();
    text->setFontSize(kTipFontSize);
    text->setWrapWidth(kTipWidth);
    text->setPosition(ccex::P::middle(kTipOffset));
    text->setAlignment(HAlign::Left);
    GameScene::ShowMenu(alert);
}

void SlotJP::onEnterFinished()
{
    MyLayer::onEnterFinished();
    // Both callbacks hold this layer, so they are registered only while it is on stage;
    // onExitStarted ends that.
    mLook.keepPools(
        this, [this](int messageId, const SlotPoolsBody& pools) { onPools(messageId, pools); },
        [this](const SlotJackpotWinBody& win) { onWin(win); });
    // The room list brought the pools that the room had when it was entered.
    updateJP();
}

void SlotJP::onExitStarted()
{
    mLook.stopKeeping();
    MyLayer::onExitStarted();
}

// A spoilt pool keeps the figure that it showed; the others are taken.
void SlotJP::onPools(int messageId, const SlotPoolsBody& pools)
{
    auto& jackpot = mLook.model().jackpot;
    // Writes only the model. The labels follow in one go from updateJP, once all three figures are
    // in.
    const auto take = [&](int pool, int64_t figure) {
        if (const auto kept = WireValues::count(messageId, figure))
            jackpot[size_t(pool)] = *kept;
    };
    take(SlotData::kBigPool, pools.bigPool);
    take(SlotData::kFirstSmallPool, pools.firstSmallPool);
    take(SlotData::kSecondSmallPool, pools.secondSmallPool);
    updateJP();
}

void SlotJP::onWin(const SlotJackpotWinBody& win)
{
    // A kind that names no pool would reach no label: it is left out.
    int pool = -1;
    switch (win.jackpotKind) {
    case kJackpotBig: pool = SlotData::kBigPool; break;
    case kJackpotFirstSmall: pool = SlotData::kFirstSmallPool; break;
    case kJackpotSecondSmall: pool = SlotData::kSecondSmallPool; break;
    default: velk::Log::Error(velk::kErrorTag, "a jackpot of kind %d", int(win.jackpotKind)); return;
    }
    DataMng* hub = DataMng::Get();
    const uint32_t uid = win.winner.playerId;
    // The winner's data is stored before the win is queued, so that check can later find the VIP
    // level that picks the rocket.
    if (uid == hub->self->uid)
        MsgTrans::Copy(*hub->self, win.winner);
    else
        MsgTrans::Copy(*hub->players().getPlayerOrNew(uid), win.winner);
    SlotData& model = mLook.model();
    model.jpWins.push_back({uid, pool, win.amount});
    enum ListKind : int { kSmallPoolWin = 3, kBigPoolWin = 4 };
    // The signed-in player is not in the users list, so for an own win this changes nothing there.
    model.updateUserWin(uid, pool == SlotData::kBigPool ? kBigPoolWin : kSmallPoolWin, win.amount);
    if (mOnUsersChanged)
        mOnUsersChanged();
}

void SlotJP::updateJP()
{
    const auto& jackpot = mLook.model().jackpot;
    updateBigJPScore(jackpot[SlotData::kBigPool]);
    updateLitJPScore(jackpot[SlotData::kFirstSmallPool], jackpot[SlotData::kSecondSmallPool]);
}

void SlotJP::updateBigJPScore(int64_t value)
{
    // A label in its drop shows the won amount, and a roll would overwrite it. The model already
    // has the new figure, which resumeJPShow puts up afterwards.
    if (mDropIndex != SlotData::kBigPool)
        label(SlotData::kBigPool)->setNumberAct(value, mLastJP ? kLastJPRollSeconds : kRollSeconds);
}

void SlotJP::updateLitJPScore(int64_t first, int64_t second)
{
    // The small labels are hidden in this mode, and the big one alone stands for the room's pool.
    if (mLastJP)
        return;
    if (mDropIndex != SlotData::kFirstSmallPool)
        label(SlotData::kFirstSmallPool)->setNumberAct(first, kRollSeconds);
    if (mDropIndex != SlotData::kSecondSmallPool)
        label(SlotData::kSecondSmallPool)->setNumberAct(second, kRollSeconds);
}

void SlotJP::_setLastJP()
{
    mLastJP = true;
    label(SlotData::kFirstSmallPool)->setVisible(false);
    label(SlotData::kSecondSmallPool)->setVisible(false);
    // Replaces the label's own scale instead of multiplying it.
    label(SlotData::kBigPool)->setScale(kLastJPScale);
}

void SlotJP::beginCheck()
{
    // Decorative rockets and the check for wins start and stop together, so none are launched by
    // the timer while a win is shown.
    beginOtherShoot();
    schedule("Check", kCheckSeconds, [this] { check(); });
}

void SlotJP::beginOtherShoot()
{
    schedule("OtherShoot", kOtherShootSeconds, [this] { otherShootTick(); });
}

void SlotJP::endCheck()
{
    cancelTimer("Check");
    endOtherShoot();
}

void SlotJP::endOtherShoot()
{
    cancelTimer("OtherShoot");
}

void SlotJP::check()
{
    SlotData& model = mLook.model();
    if (model.jpWins.empty())
        return;
    // Stops both timers until the popup's resume callback starts them again; a win that arrives
    // meanwhile waits in the queue.
    endCheck();
    // Copied, because the entry leaves the queue on the next line while the callbacks still need
    // it.
    const SlotData::JPWin win = model.jpWins.front();
    model.jpWins.pop_front();
    if (win.uid != DataMng::Get()->self->uid) {
        const auto player = DataMng::Get()->players().getPlayer(win.uid);
        // The winner's rocket flies first, and the drop begins when it reports that it is done.
        otherShoot(win.pool, player ? player->vipLevel : kUnknownVip, true,
                   [this, win] { showWin(win.uid, win.pool, win.amount); });
    } else if (!mSelfShooting) {
        showWin(win.uid, win.pool, win.amount);
    } else {
        // The own win drops once the own rockets have landed, so that it never strikes before them.
        schedule("LockSelf", kLockSelfSeconds, [this, win] {
            if (mSelfShooting)
                return;
            cancelTimer("LockSelf");
            showWin(win.uid, win.pool, win.amount);
        });
    }
}

void SlotJP::showWin(uint32_t uid, int pool, int64_t amount)
{
    // The popup opens only after the explosion has run its course.
    drop(pool, amount, [this, uid, pool, amount] { popUp(uid, pool, amount); });
}

void SlotJP::popUp(uint32_t uid, int pool, int64_t amount)
{
    const bool big = pool == SlotData::kBigPool;
    // The label must be back, and mDropIndex released, before the next win can be taken.
    auto resume = [this] {
        resumeJPShow();
        beginCheck();
    };
    if (uid == DataMng::Get()->self->uid)
        addChild(new SlotJPMyScore(mLook, amount, big, resume), kPopupZ);
    else
        addChild(new SlotJPOtherScore(mLook, amount, big, uid, resume), kPopupZ);
}

void SlotJP::otherShootTick()
{
    if (DataMng::Get()->poorNet)
        return;
    velk::Random& random = *Zorv::GetRandom();
    // Half of the ticks fire nothing: at one tick every 0.3 seconds that is at most a rocket about
    // every 0.6 seconds on average.
    if (random.next() % kPercent >= kShotPercent)
        return;
    const uint32_t poolDraw = random.next();
    const auto& users = mLook.model().users;
    if (users.empty())
        return;
    // A list of one needs no draw.
    const size_t index = users.size() == 1 ? 0 : random.next() % users.size();
    const auto player = DataMng::Get()->players().getPlayer(users[index].uid);
    if (!player)
        return;
    const bool sound = random.next() % kSoundOdds == 0;
    otherShoot(int(poolDraw % SlotData::kPoolCount), player->vipLevel, sound, {});
}

void SlotJP::selfShoot(std::function<void()> onLanded)
{
    mSelfShooting = true;
    const int vip = DataMng::Get()->self->vipLevel;
    // Starts at the big pool in last-jackpot mode, which gives one rocket instead of three. The
    // big pool is part of both cases, so the callback is attached in both.
    for (int pool = mLastJP ? int(SlotData::kBigPool) : 0; pool < SlotData::kPoolCount; ++pool) {
        const bool big = pool == SlotData::kBigPool;
        auto* rocket = addChild(mLook.makeBullet(vip, 1, big, label(pool)));
        std::function<void()> done;
        // All rockets fly equally long, so the big pool's one speaks for all. It is also the only
        // one with sound.
        if (big)
            done = [this, onLanded] {
                mSelfShooting = false;
                if (onLanded)
                    onLanded();
            };
        rocket->shoot(kSelfShotFrom, kPoolPositions[pool], std::move(done));
    }
}

void SlotJP::otherShoot(int pool, int vipLevel, bool sound, std::function<void()> onDone)
{
    velk::Random& random = *Zorv::GetRandom();
    const uint32_t along = random.next();
    // A draw of 1234 starts at x 34 on the bottom edge. One time in three the start moves to the
    // left edge instead, at a height below 500.
    Vec2 from{float(along % kBottomSpread), 0};
    if (random.next() % kLeftEdgeOdds == 0)
        from = {0, float(random.next() % kLeftSpread)};
    auto* rocket = addChild(mLook.makeBullet(vipLevel, 1, sound, label(pool)));
    rocket->shoot(from, kPoolPositions[pool], std::move(onDone));
}

void SlotJP::drop(int pool, int64_t amount, std::function<void()> onDone)
{
    Audio::getInstance()->play(mLook.cannonSound);
    // Locked before the explosion, so that pool updates during the drop can't touch the label.
    _lockJP(pool, amount, false);
    _dropJP(pool, std::move(onDone));
}

void SlotJP::_lockJP(int pool, int64_t amount, bool exact)
{
    mDropIndex = pool;
    // The amount is added to what the pool holds now: a win of 800 with 200 left in the pool shows
    // 1000.
    label(pool)->setNumber(exact ? amount : amount + mLook.model().jackpot[size_t(pool)]);
}

void SlotJP::_dropJP(int pool, std::function<void()> onDone)
{
    mDropIndex = pool;
    SlotJPLabel* shown = label(pool);
    auto* before = addChild(new Particles(kPrevBoom));
    before->setPosition(shown->position());
    // Two stages of two seconds each: the label stays visible through the first and is hidden for
    // the second. It remains hidden until resumeJPShow.
    scheduleOnce("Boom", kBoomSeconds, [this, before, shown, onDone = std::move(onDone)] {
        before->removeFromParent();
        shown->setVisible(false);
        auto* boom = addChild(new Particles(kBoom));
        boom->setPosition(shown->home());
        Audio::getInstance()->play(mLook.cannonSound);
        scheduleOnce("BoomEnd", kBoomSeconds, [boom, onDone] {
            if (onDone)
                onDone();
            boom->removeFromParent();
        });
    });
}

void SlotJP::resumeJPShow()
{
    // Released first, so that later updates reach every shown label again.
    mDropIndex = -1;
    for (SlotJPLabel* shown : mLabels) {
        // Being hidden marks the label that dropped. In last-jackpot mode the small ones are
        // hidden for good and must be passed over.
        if (shown->isVisible() || (mLastJP && shown->pool() != SlotData::kBigPool))
            continue;
        shown->setVisible(true);
        // Falls in from 300 above its place, with the pool's latest figure set at once instead of
        // rolled.
        shown->setPosition(shown->home() + Vec2{0, kResumeRise});
        shown->run(moveTo(kResumeSeconds, shown->home()).eased(ease::in(kResumeEaseRate)));
        shown->setNumber(mLook.model().jackpot[size_t(shown->pool())]);
    }
}

SHJP::SHJP(bool lastJP) : SlotJP(kSHJPLook, lastJP) {}

YZMJP::YZMJP() : SlotJP(kYZMJPLook, false) {}

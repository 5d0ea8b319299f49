/*
 * Drives a wheel through betting, waiting and result with timers that poll the state of mBook each
 * second. A phase schedules its own timer, and the tick that sees the phase end cancels it before
 * starting the next. onEnterFinished joins at the phase the book is in, and mMidJoin decides
 * whether the first result is played or only announced. mCycle holds what varies: when bets are
 * sent, when betting closes and which sounds play. The phases use mPanel and mUserList unchecked,
 * so both must be set before entry.
 */
#include "GameRound/WheelMainLayer.h"

#include "Audio.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "GameRound/BetBook.h"
#include "GameRound/CoinShower.h"
#include "GameRound/RoundPanel.h"
#include "GameRound/RoundUserList.h"
#include "GameScene.h"
#include "Menu/MenuNotice.h"
#include "NoticeLayer.h"
#include "Part/BigWinLayer.h"
#include "Part/WinPrize.h"

namespace SrcWheelMainLayer {
constexpr int kCoinZ = 10;
constexpr int kNoticeZ = 100;
constexpr int kBigWinZ = 100;
/// The phases poll the model this often.
constexpr float kTickSeconds = 1;
/// By the seconds left, from 1: the sounds of the last three seconds before the result.
constexpr const char* kCountdownSounds[] = {"sound_1.mp3", "sound_2.mp3", "sound_3.mp3"};

constexpr const char* kBetTimer = "Main";
constexpr const char* kCoinTimer = "COIN";
constexpr const char* kWaitTimer = "Main-Wait";
constexpr const char* kResultTimer = "Main-Res";
} // namespace SrcWheelMainLayer

using namespace SrcWheelMainLayer;

WheelMainLayer::WheelMainLayer(BetBook& book, int64_t scoreLimit, const Cycle& cycle)
    : RoundMainLayer(book, scoreLimit), mBook(book), mCycle(cycle)
{
    CoinShower::Places row;
    const float rowX = kCoinRowX + (cycle.panelOnStage ? stageShift() : 0);
    for (size_t place = 0; place < row.size(); ++place)
        row[place] = {rowX + kCoinRowStep * float(place), kCoinRowY};
    // The check on mPanel is made at each call, because the panel is still null while this
    // constructor runs.
    mCoinRow = addChild(new CoinShower(
                            book, row, [this] { return mPanel && mPanel->isShownUp(); }, cycle.fewestCoinStreams),
                        kCoinZ);
    restChatButton(false);
}

void WheelMainLayer::onEnterFinished()
{
    GameLayerBase::onEnterFinished();
    switch (mBook.state) {
    case BetBook::kBetting:
        mMidJoin = false;
        mainStateOfBet();
        break;
    case BetBook::kClosed:
        mMidJoin = true;
        mainStateOfWait();
        break;
    case BetBook::kResult:
        mMidJoin = true;
        mainStateOfResutl();
        break;
    }
}

// Returns false when the player is being sent back to the lobby; nothing has been opened or
// scheduled by then.
bool WheelMainLayer::openBetting()
{
    if (leavesRoom())
        return false;
    mPanel->openBetting();
    mUserList->updateOnlineAndBetAll(0);
    showBetLayer(true);
    mUserList->updateMyScore();
    if (mCycle.coinsFromTheList)
        schedule(kCoinTimer, kTickSeconds, [this] { mCoinRow->flyFromListOnce(); });
    mCycle.sendBets(false);
    schedule(kBetTimer, kTickSeconds, [this] { onBetTick(); });
    return true;
}

// On closing, the wait phase starts inside this tick and sends the final bets, so betsAreDue is
// not asked. The total is still counted once more afterwards.
void WheelMainLayer::onBetTick()
{
    if (bettingHasClosed()) {
        cancelTimer(kBetTimer);
        cancelTimer(kCoinTimer);
        mainStateOfWait();
    } else if (betsAreDue()) {
        mCycle.sendBets(false);
    }
    if (mCycle.lastBetSecondSound && mBook.getRestTime() == 1)
        Audio::getInstance()->play(mCycle.lastBetSecondSound);
    mUserList->updateOnlineAndBetAll(uint64_t(mPanel->countBets()));
}

bool WheelMainLayer::bettingHasClosed() const
{
    // With closesOnTheClock, betting ends at zero seconds even if the book still says kBetting.
    return mBook.state != BetBook::kBetting || (mCycle.closesOnTheClock && mBook.getRestTime() == 0);
}

// With an interval of 5, bets are due at 10, 5 and 0 seconds left, but not at 7. Without an
// interval, any number of score changes between two ticks leads to one sending, as reading the
// flag also clears it.
bool WheelMainLayer::betsAreDue()
{
    if (mCycle.syncEverySeconds > 0)
        return mBook.getRestTime() % mCycle.syncEverySeconds == 0;
    return std::exchange(mBetsChanged, false);
}

void WheelMainLayer::mainStateOfWait()
{
    // The final bets go now, whatever changed before.
    mBetsChanged = false;
    mCycle.sendBets(true);
    mPanel->closeBetting();
    mLastCountdown = -1;
    // Scheduled before the direct call below, which may find the result already there and must
    // then be able to cancel this timer.
    schedule(kWaitTimer, kTickSeconds, [this] { onWaitTick(); });
    onWaitTick();
}

void WheelMainLayer::onWaitTick()
{
    // The clock can close betting before the book changes state; until it does, there is nothing
    // to count down.
    if (mBook.state == BetBook::kBetting)
        return;
    if (mBook.state == BetBook::kResult) {
        if (mCycle.announcesPhases)
            Audio::getInstance()->play("sound_shark_time_end.mp3");
        cancelTimer(kWaitTimer);
        mainStateOfResutl();
        return;
    }
    if (mCycle.closedTickSound) {
        Audio::getInstance()->play(mCycle.closedTickSound);
        return;
    }
    // Three seconds left gives index 2 and "sound_3.mp3", one second gives index 0, and zero gives
    // -1 and no sound. mLastCountdown keeps a second that two ticks both see from sounding twice.
    const int second = mBook.getRestTime() - 1;
    if (second >= 0 && second < int(std::size(kCountdownSounds)) && second != mLastCountdown) {
        Audio::getInstance()->play(kCountdownSounds[second]);
        mLastCountdown = second;
    }
}

void WheelMainLayer::mainStateOfResutl()
{
    // Comes before the early return, so that a player who only watches this result still enters
    // the next betting phase.
    schedule(kResultTimer, kTickSeconds, [this] { onResultTick(); });
    if (!takesPartInResult())
        return;
    if (mBook.isBetOK() || mCycle.showsUnconfirmedBets) {
        mUserList->updateBet();
        scheduleOnce("RunResult", mCycle.showDelay, [this] { runResult(); });
    }
    mUserList->updateOnlineAndBetAll(uint64_t(mPanel->openResult()));
}

void WheelMainLayer::onResultTick()
{
    if (mBook.state != BetBook::kBetting)
        return;
    cancelTimer(kResultTimer);
    mainStateOfBet();
    if (mCycle.announcesPhases)
        Audio::getInstance()->play("sound_start_bet.mp3");
}

void WheelMainLayer::presentResult()
{
    showBetLayer(true);
    // The waits add up: if lighting took 3 seconds and the two settings were 1 and 2, the wins
    // would show after 6 seconds with a win of one's own, and after 4 without.
    const float seconds =
        mPanel->stateOfResult() + mCycle.winsAfterLighting + (mBook.roundWin() != 0 ? mCycle.winsAfterOwnWin : 0);
    scheduleOnce("UpdateUserWin", seconds, [this] { showWinPrizeAndBigWin(mBook.roundWin()); });
}

void WheelMainLayer::showBetLayer(bool show)
{
    mPanel->setShowUp(show);
}

// Stage and panel are both visible during the slide, and the one that is covered or gone is hidden
// only at its end. A call during a slide replaces the pending switch, which could otherwise hide
// the panel just brought back.
void WheelMainLayer::slidePanelOver(bool show, engine::Node* stage, engine::Node* backdrop)
{
    constexpr float kSlideSeconds = 1;
    // Already there: the stage must not show for a moment under a panel that stays up.
    if (show == mPanel->isShownUp() && !isScheduled("Switch"))
        return;
    mPanel->setShowUp(show);
    cancelTimer("Switch");
    mPanel->setVisible(true);
    showStage(true, stage, backdrop);
    // At once, before the list slides in under it.
    if (show)
        restChatButton(false);
    scheduleOnce("Switch", kSlideSeconds, [this, show, stage, backdrop] {
        if (show)
            showStage(false, stage, backdrop);
        else
            mPanel->setVisible(false);
    });
}

void WheelMainLayer::showStage(bool shown, engine::Node* stage, engine::Node* backdrop)
{
    stage->setVisible(shown);
    backdrop->setVisible(!shown);
    if (mCornersOnStage)
        coverCorners(!shown);
    restChatButton(shown);
}

void WheelMainLayer::restChatButton(bool overStage)
{
    if (GameScene::Get())
        GameScene::Get()->noticeLayer()->showChat(true, overStage ? kChatOverStage + engine::Vec2{stageShift(), 0}
                                                                  : kChatPlace);
}

// Counts the round even for a player who came in late. That player gets a notice in place of the
// result, and clearing mMidJoin lets the next result play in full.
bool WheelMainLayer::takesPartInResult()
{
    countRound();
    if (!mMidJoin)
        return true;

    mMidJoin = false;
    const float seconds = mBook.state == BetBook::kResult ? float(mBook.getRestTime()) : 0;
    // The notice lasts for the rest of the result, but never less than kShortestNotice, even with
    // no time left.
    addChild(new MenuNotice(TextMng::get("OutAwardsAndWaitForNext"), std::max(seconds, kShortestNotice)), kNoticeZ);
    return false;
}

void WheelMainLayer::showWinPrizeAndBigWin(int64_t win)
{
    // Must come before the places are read, as it sorts the list's room by win.
    if (mUserList)
        mUserList->updateWin();
    float bigWinDelay = kBigWinDelay;
    if (win != 0) {
        const uint32_t self = DataMng::Get()->self->uid;
        const size_t places = std::min(mBook.users.size(), kPrizePlaces);
        // Only the first kPrizePlaces users can earn a prize, and only with a win other than 0.
        // Index 0 becomes place 1.
        for (size_t place = 0; place < places; ++place) {
            if (mBook.users[place].uid != self)
                continue;
            scheduleOnce("ShowWinPrize", kPrizeDelay,
                         [place] { GameScene::ShowMenuLit(new WinPrize(int(place) + 1)); });
            bigWinDelay = kBigWinAfterPrize;
            break;
        }
    }

    const BetBook::WinType type = mBook.getWinType();
    if (type == BetBook::kOrdinaryWin)
        return;
    scheduleOnce("ShowBigWin", bigWinDelay, [this, type, win] {
        Audio::getInstance()->play("sound_big_winner.mp3");
        presentBigWin(new BigWinLayer(type, uint64_t(win)));
    });
}

void WheelMainLayer::presentBigWin(BigWinLayer* show)
{
    GameScene* scene = GameScene::Get();
    if (scene && scene->gameLayer())
        scene->gameLayer()->addChild(show, kBigWinZ);
}

void WheelMainLayer::onSelfScoreChange()
{
    RoundMainLayer::onSelfScoreChange();
    if (mPanel)
        mPanel->updateMyScore();
    // Any change of the score marks the bets as changed; betsAreDue uses this when no interval is
    // set.
    mBetsChanged = true;
}

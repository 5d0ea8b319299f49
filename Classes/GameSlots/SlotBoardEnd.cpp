// The end of a spin: the collection of its win, the return to idle, and the ends of a room that come with it, the
// score ceiling and the special room's summary.

#include "Audio.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "GameScene.h"
#include "GameSlots/SlotBigWin.h"
#include "GameSlots/SlotBoard.h"
#include "GameSlots/SlotData.h"
#include "Global.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuTips.h"
#include "Part/ActiveNumber.h"
#include "velk/Clock.h"
#include "velk_engine2dx/Kit.h"

namespace SrcSlotBoardEnd {
constexpr float kBigWinCollect = 3.5f;
constexpr float kCollect = 0.9f;
constexpr float kBigScoring = 1.3f;
constexpr float kScoringRoll = 0.2f;
constexpr float kNextTurn = 0.3f;
/// A win of this many bets gets the big-win overlay.
constexpr int64_t kBigWinBets = 50;
constexpr int kBigWinZ = 7;
/// A text key: the button reads in the player's language, as the box's title and message do.
constexpr const char* kSummaryButton = "OK";
} // namespace SrcSlotBoardEnd

using namespace SrcSlotBoardEnd;

void SlotBoard::_checkScore()
{
    if (mResult.win == 0)
        return _nextTurn();
    if (mAutoMode == kManual) {
        _switchButtonsWait();
        mBtAuto->setEnabled(false);
    }
    ResetButton(mBtStart, mLook.buttons.collect);
    const int64_t bet = currentBet();
    const bool big = bet > 0 && mResult.win / bet >= kBigWinBets && mAutoMode != kFastAuto;
    if (big)
        mBigWin =
            addChild(mLook.show->make.bigWin(uint64_t(bet), uint64_t(mResult.win), [this] { _getScore(); }), kBigWinZ);
    if (mAutoMode != kManual)
        scheduleOnce("GotoGotScore", big ? kBigWinCollect : kCollect, [this] { _getScore(); });
}

void SlotBoard::_getScore()
{
    if (mState != kCollecting)
        return;
    cancelTimer("GotoGotScore");
    mState = kScoring;
    if (SlotBigWin* bigWin = mBigWin) {
        Audio::getInstance()->play(mLook.sounds.bigScoring);
        mBtStart->setEnabled(false);
        bigWin->doClose(kBigScoring);
        mWinNumber->setNumberActive(0, kBigScoring, false);
        scheduleOnce("ScoringEnd", kBigScoring, [this] {
            _switchButtonsRun();
            mBtStart->setEnabled(true);
            mBigWin = nullptr;
            _nextTurn();
        });
    } else {
        Audio::getInstance()->play(mLook.sounds.scoring);
        mWinNumber->setNumberActive(0, kScoringRoll, false);
        _nextTurn();
    }
    setScoreVar(0);
}

void SlotBoard::_nextTurn()
{
    _normalAll();
    scheduleOnce("OnNextTurn", kNextTurn, [this] { _wait(); });
}

void SlotBoard::_wait()
{
    if (mOnTurnEnd)
        mOnTurnEnd();
    mLastActionTime = velk::Clock::wallSeconds();
    cancelTimer("OnNextTurn");
    _stopBGAni();
    mState = kIdle;
    stopSounds();
    _normalAll();
    // The special room has one spin, and a refused one was none: the player may try it again.
    if (mLastJP && mSpinsPlayed != 0)
        return congratulate();
    if (DataMng::Get()->self->score > mLook.rules.model().maxScore)
        return leaveForScoreCeiling();
    if (mAutoMode != kManual)
        return _tryStart();
    ResetButton(mBtStart, mLook.buttons.start);
    _switchButtonsWait();
}

void SlotBoard::leaveForScoreCeiling()
{
    MenuTips::ShowTips(TextMng::get("TooManyScore"), [] { Global::leaveGame(false); });
}

/// The board has nothing left to play. The summary names all that the special spin brought, its lines, its pool and
/// its bonus game, now that all of it is in the score.
void SlotBoard::congratulate()
{
    ResetButton(mBtStart, mLook.buttons.start);
    _switchButtonsRun();
    if (mSummaryHeld)
        mSummaryDue = true;
    else
        showSummary();
}

void SlotBoard::releaseSummary()
{
    mSummaryHeld = false;
    if (std::exchange(mSummaryDue, false))
        showSummary();
}

void SlotBoard::showSummary()
{
    const int64_t total = mResult.win + mLook.rules.model().ownPoolWin() + mBonusWin;
    GameScene::ShowMenuLit(new MenuAlert(
        TextMng::get("Congratulations"), TextMng::getFmt(kSummaryKey, total), TextMng::get(kSummaryButton),
        [] { Global::leaveGame(false); }, false));
}

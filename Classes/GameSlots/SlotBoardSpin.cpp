// The steps of a spin from the start tap until the reels have stopped, and the answers that end it there: a refusal,
// or one that cannot be read.

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "GameScene.h"
#include "GameSlots/SlotBet.h"
#include "GameSlots/SlotBoard.h"
#include "GameSlots/SlotCards.h"
#include "GameSlots/SlotData.h"
#include "GameSlots/SlotLines.h"
#include "Global.h"
#include "Menu/MenuAlert.h"
#include "Part/ActiveNumber.h"
#include "Protocol/PlayerMessages.h"
#include "Protocol/SlotMessages.h"
#include "Reply.h"
#include "Screens.h"
#include "other/shared/android/Random.h"
#include "velk_engine2dx/Kit.h"

namespace SrcSlotBoardSpin {
constexpr float kReplyWait = 0.6f;
constexpr float kFastReplyWait = 0.3f;
constexpr float kColumnStep = 0.3f;
} // namespace SrcSlotBoardSpin

using namespace SrcSlotBoardSpin;

void SlotBoard::onNextStep()
{
    if (mAutoMode != kManual)
        _endAuto();
    switch (mState) {
    case kIdle: _tryStart(); break;
    case kRolling: _tryStopRolling(); break;
    case kStopping: _quickStop(); break;
    case kShowingLines: _showAct(); break;
    case kShowingAct: _showWin(); break;
    case kCollecting:
        if (!mBonusRunning)
            _getScore();
        break;
    default: break;
    }
}

/// Steps the bet down to one below the score; the lowest bet is tried only by the next tap, after the store.
void SlotBoard::_tryStart()
{
    SlotData& model = mLook.rules.model();
    const int64_t score = DataMng::Get()->self->score;
    if (score >= currentBet())
        return _startRoll();
    do {
        if (model.currentBet() < score) {
            _updateBet();
            return _startRoll();
        }
        model.betIndex = (model.betIndex == 0 ? int(model.bets.size()) : model.betIndex) - 1;
    } while (model.betIndex > 0);

    Screens::openStore();
    Audio::getInstance()->play(mLook.sounds.buy);
    _updateBet();
    if (mAutoMode != kManual) {
        _endAuto();
        _switchButtonsWait();
    }
}

void SlotBoard::_startRoll()
{
    mState = kRolling;
    _switchButtonsRun();
    mResult = {};
    mBonusWin = 0;
    mWinNumber->setNumber(0, false);
    mLines->setAllLines(false);
    mGlowIndex = mNextStopColumn = 0;
    mStoppedMask = 0;
    ResetButton(mBtStart, mLook.buttons.stop);
    mLinesShown = false;
    for (Sprite* cell : mCells) {
        cell->stopAllActions();
        cell->run(forever(animate(mCards->roll(int(Zorv::GetRandom()->next() % Slot::kSymbolCount)))));
    }

    SlotData& model = mLook.rules.model();
    const bool sent =
        mLook.rules.sendSpin(this, model.betIndex, [this](const SlotSpinBody* answer) { onSpinAnswer(answer); });
    if (sent) {
        model.resultReady = false;
        setScoreVar(-currentBet());
        mAwaitingReply = true;
        mSoundIds.push_back(Audio::getInstance()->play(mLook.sounds.start));
        ++mSpinCount;
        _startBGAni();
    }
    if (mOnStart)
        mOnStart();
}

void SlotBoard::onSpinAnswer(const SlotSpinBody* answer)
{
    mAwaitingReply = false;
    if (!answer)
        return loseSpin();
    if (answer->result != 0)
        return refuseSpin(answer->result);

    SlotData& model = mLook.rules.model();
    std::vector<uint8_t> cells;
    const Slot::WinResult result = mLook.rules.takeResult(answer->board, currentBet(), cells);
    // A word with a cell that is no symbol has no picture to stop on.
    if (!std::ranges::all_of(cells, Slot::isSymbol))
        return loseSpin();
    model.boardCode = answer->board;
    model.resultReady = true;
    ++mSpinsPlayed;
    mBonusWin = 0;
    if (result.bonusCount != 0) {
        mLook.rules.takeBonus(answer->bonusRounds);
        mBonusWin = model.bonus.total;
    }
    // The server has paid it all: the shown score leaves the win out until it is collected.
    setScoreVar(-(result.win + mBonusWin));
    scheduleOnce("TryStopRolling", mAutoMode == kFastAuto ? kFastReplyWait : kReplyWait, [this] { _tryStopRolling(); });
}

/// The score that the server reported before its answer stands: the stake comes back on screen.
void SlotBoard::refuseSpin(int code)
{
    GameScene::ShowMenu(
        new MenuAlert(TextMng::get("Tip"), TextMng::getFmt("ShuihuBetFailed_D", code), TextMng::get("OK"), {}, false));
    abandonSpin();
}

/// An answer that cannot be read may be of a spin that the server has played and paid, or of one that it refused: the
/// board does not guess. It says so and shows the score that the server holds, which it asks for again, since the
/// report before the answer may have been spoilt on its way too. The special room asks whether its spin is spent.
void SlotBoard::loseSpin()
{
    auto* told = new MenuAlert(TextMng::get("Tip"), TextMng::get("SlotSpinUnknown"), TextMng::get("OK"), {}, false);
    GameScene::ShowMenu(told);
    askServerScore();
    abandonSpin();
    if (mLastJP && mLook.rules.askSpecialPlayed)
        mLook.rules.askSpecialPlayed(this, [this, told = engine::WeakRef<engine::Node>(told)](bool played) {
            if (played)
                endLostSpecialSpin(told);
        });
}

/// No board to show: the shown score is the server's, auto play stops, and the board is idle again.
void SlotBoard::abandonSpin()
{
    mLook.rules.model().resultReady = false;
    setScoreVar(0);
    updateMyScore();
    mAutoMode = kManual;
    _wait();
    _resetCards();
}

/// The own record takes the server's figure, whatever shows by the time it comes.
void SlotBoard::askServerScore()
{
    const uint32_t uid = DataMng::Get()->self->uid;
    ClientHelper::DoRequestGetPlayerDetailInfo(uid, onReply(nullptr, [](const res_get_player_detail_info& reply) {
                                                   if (reply.result == 0)
                                                       DataMng::Get()->self->syncScore(reply.player.card.score, false);
                                               }));
}

/// The special spin has been played, and all that it won is in the score that the server holds: the room has nothing
/// left to offer, and the tip's OK leaves it.
void SlotBoard::endLostSpecialSpin(engine::WeakRef<engine::Node> told)
{
    if (told)
        told->removeFromParent();
    _switchButtonsRun();
    GameScene::ShowMenuLit(new MenuAlert(
        TextMng::get("Tip"), TextMng::get("SlotSpecialSpinUnknown"), TextMng::get("OK"),
        [] { Global::leaveGame(false); }, false));
}

void SlotBoard::_tryStopRolling()
{
    SlotData& model = mLook.rules.model();
    if (!model.resultReady)
        return;
    cancelTimer("TryStopRolling");
    if (mLastJP)
        _updateBet();
    std::vector<uint8_t> cells;
    mResult = mLook.rules.takeResult(model.boardCode, currentBet(), cells);
    mSymbols = cells;
    std::ranges::fill(mHits, 0);
    for (const auto& win : mResult.lines)
        for (const int cell : cellsOf(win))
            ++mHits[size_t(cell)];
    mBtStart->setEnabled(true);
    _stopRolling();
}

std::vector<int> SlotBoard::cellsOf(const Slot::WinResult::LineWin& win) const
{
    std::vector<int> cells;
    if (win.line < 0 || size_t(win.line) >= mLook.rules.pays->lines.size())
        return cells;
    const std::span<const int> line = mLook.rules.pays->lines[size_t(win.line)];
    for (int k = 0; k < win.count && k < int(line.size()); ++k)
        cells.push_back(win.fromLeft ? line[size_t(k)] : line[line.size() - 1 - size_t(k)]);
    return cells;
}

void SlotBoard::_stopRolling()
{
    mState = kStopping;
    mNextStopColumn = 0;
    if (mAutoMode == kFastAuto)
        return _quickStop();
    schedule("StopNext", kColumnStep, [this] { _stopNext(); });
}

void SlotBoard::_stopNext()
{
    _stopCol(mNextStopColumn++);
    const unsigned allStopped = (1u << mLook.grid.columns) - 1;
    if (mNextStopColumn >= mLook.grid.columns || mStoppedMask == allStopped) {
        cancelTimer("StopNext");
        _showResult();
    }
}

void SlotBoard::_stopCol(int column)
{
    if (mStoppedMask & (1u << column))
        return;
    mStoppedMask |= 1u << column;
    for (int row = 0; row < Slot::kRowCount; ++row) {
        const auto cell = size_t(column * Slot::kRowCount + row);
        mCells[cell]->stopAllActions();
        mCells[cell]->run(animate(mCards->stop(mSymbols[cell])));
    }
}

void SlotBoard::_quickStop()
{
    mState = kStopped;
    cancelTimer("StopNext");
    for (int column = 0; column < mLook.grid.columns; ++column)
        _stopCol(column);
    scheduleOnce("GotoShowResult", mCards->stop(0).duration(), [this] { _showResult(); });
}

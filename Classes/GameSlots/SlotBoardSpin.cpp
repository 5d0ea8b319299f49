// The steps of a spin, from the start tap to the return to idle.

#include "Audio.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "GameLayerBase.h"
#include "GameScene.h"
#include "GameSlots/SlotBet.h"
#include "GameSlots/SlotBigWin.h"
#include "GameSlots/SlotBoard.h"
#include "GameSlots/SlotBonus.h"
#include "GameSlots/SlotBonusFlag.h"
#include "GameSlots/SlotCards.h"
#include "GameSlots/SlotData.h"
#include "GameSlots/SlotFullWin.h"
#include "GameSlots/SlotLines.h"
#include "Global.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuTips.h"
#include "Part/ActiveNumber.h"
#include "Protocol/SlotMessages.h"
#include "Screens.h"
#include "other/shared/android/Random.h"
#include "velk/Clock.h"
#include "velk_engine2dx/Kit.h"

namespace SrcSlotBoardSpin {
constexpr float kReplyWait = 0.6f;
constexpr float kFastReplyWait = 0.3f;
constexpr float kColumnStep = 0.3f;
constexpr float kActTail = 0.8f;
constexpr float kBigWinCollect = 3.5f;
constexpr float kCollect = 0.9f;
constexpr float kBigScoring = 1.3f;
constexpr float kScoring = 0.2f;
constexpr float kNextTurn = 0.3f;
/// A win of this many bets gets the big-win overlay.
constexpr int64_t kBigWinBets = 50;
/// What the alert shows for an answer that cannot be read.
constexpr int kUnreadableSpin = 255;
enum Z : int { kCellZ = 0, kLitCellZ = 5, kBigWinZ = 7, kFullWinZ = 8, kDragonZ = 9, kFlagZ = 10 };
constexpr int kBonusZ = 2;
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
    if (!answer || answer->result != 0)
        return refuseSpin(answer ? answer->result : kUnreadableSpin);

    SlotData& model = mLook.rules.model();
    std::vector<uint8_t> cells;
    const Slot::WinResult result = mLook.rules.takeResult(answer->board, currentBet(), cells);
    // A word with a cell that is no symbol has no picture to stop on.
    if (!std::ranges::all_of(cells, Slot::isSymbol))
        return refuseSpin(kUnreadableSpin);
    model.boardCode = answer->board;
    model.resultReady = true;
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
    mLook.rules.model().resultReady = false;
    setScoreVar(0);
    updateMyScore();
    mAutoMode = kManual;
    _wait();
    _resetCards();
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

/// A bonus game that the lines did not pay for is still played: the server has paid it.
void SlotBoard::_showResult()
{
    cancelTimer("GotoShowResult");
    stopSounds();
    Audio::getInstance()->play(mLook.sounds.stop);
    if (mResult.win >= 1)
        _showGlow();
    else if (mResult.bonusCount != 0)
        _showWin();
    else
        _nextTurn();
}

void SlotBoard::_showGlow()
{
    mState = kShowingLines;
    stopSounds();
    _stopBGAni();
    mGlowIndex = 0;
    schedule("ShowingGlow", mCards->glow(0).duration(), [this] { showNextLine(); });
}

void SlotBoard::showNextLine()
{
    if (mGlowIndex >= int(mResult.lines.size())) {
        cancelTimer("ShowingGlow");
        return _showAct();
    }
    const auto& win = mResult.lines[size_t(mGlowIndex++)];
    _hideAllBorders();
    mLines->setAllLines(false);
    for (Sprite* cell : mCells)
        cell->setZOrder(kCellZ);
    _greyAll();
    mLines->showLine(win.line);
    for (const int cell : cellsOf(win)) {
        mCells[size_t(cell)]->setZOrder(kLitCellZ);
        mCells[size_t(cell)]->run(animate(mCards->glow(mSymbols[size_t(cell)])));
        mBorders[size_t(cell)]->setVisible(true);
    }
    const auto sound = size_t(std::clamp(win.count - Slot::kShortestRun, 0, 2));
    Audio::getInstance()->play(mLook.sounds.lineShows[sound]);
    mWinNumber->setNumber(mWinNumber->value() + win.win, false);
}

void SlotBoard::_showAct()
{
    cancelTimer("ShowingGlow");
    stopSounds();
    _startBGAni();
    mState = kShowingAct;
    _greyAll();
    _hideAllBorders();
    mLines->setAllLines(false);
    mWinNumber->setNumber(mResult.win, false);
    for (Sprite* cell : mCells)
        cell->setZOrder(kCellZ);

    if (mResult.fullKind != Slot::kNotFull) {
        for (size_t i = 0; i < mCells.size(); ++i) {
            mCells[i]->stopAllActions();
            mCells[i]->run(forever(animate(mCards->act(mSymbols[i]))));
            mCells[i]->setZOrder(kLitCellZ);
            mBorders[i]->setVisible(true);
        }
        mFullWin = addChild(
            new SlotFullWin(*mLook.show, mLook.rules.fullWinSet, mResult.fullKind, [this] { _showWin(); }), kFullWinZ);
        return;
    }
    for (size_t i = 0; i < mCells.size(); ++i) {
        if (mHits[i] == 0)
            continue;
        mCells[i]->stopAllActions();
        mCells[i]->run(animate(mCards->act(mSymbols[i])));
        mCells[i]->setZOrder(kLitCellZ);
        mBorders[i]->setVisible(true);
    }
    playActSounds();
    scheduleOnce("GotoShowWin", mCards->act(0).duration() + kActTail, [this] { _showWin(); });
}

void SlotBoard::playActSounds()
{
    int top = -1;
    for (size_t i = 0; i < mCells.size(); ++i)
        if (mHits[i] > 0 && mSymbols[i] != Slot::kWild)
            top = std::max(top, int(mSymbols[i]));
    for (const std::string& sound : mLook.rules.actSounds(top, Zorv::GetRandom()->next()))
        mSoundIds.push_back(Audio::getInstance()->play(sound));
}

void SlotBoard::_showWin()
{
    cancelTimer("GotoShowWin");
    stopSounds();
    for (Sprite* cell : mCells)
        cell->setZOrder(kCellZ);
    if (SlotFullWin* fullWin = std::exchange(mFullWin, nullptr))
        fullWin->doClose();
    mState = kCollecting;
    _normalAll();
    _hideAllBorders();
    mLines->setAllLines(false);
    _stopBGAni();
    if (const int debugBonus = std::exchange(mLook.rules.debugBonus(), 0); debugBonus != 0 || mResult.bonusCount != 0)
        _enterBonus();
    else
        _checkScore();
}

void SlotBoard::_enterBonus()
{
    mBonusRunning = true;
    Audio::getInstance()->stopMusic();
    Audio::getInstance()->playMusic(mLook.sounds.bonusMusic);
    mBtStart->setEnabled(false);
    if (mAutoMode != kManual)
        _endAuto();
    addChild(new SlotBonusDragon(*mLook.show, [this] { closeForBonus(); }), kDragonZ);
}

void SlotBoard::closeForBonus()
{
    if (mBonusFlag)
        mBonusFlag->removeFromParent();
    mBonusFlag = addChild(new SlotBonusFlag(*mLook.show), kFlagZ);
    mBonusFlag->close([this] { startBonusGame(); });
}

/// On the game's layer, over the board and under the side menu.
void SlotBoard::startBonusGame()
{
    GameLayerBase* layer = GameScene::Get() ? GameScene::Get()->gameLayer() : nullptr;
    if (!layer)
        return onBonusEnd();
    auto* bonus = new SlotBonus(
        *mLook.show, mLook.rules.model(), mScoreNumber->value(), [this] { onBonusEnd(); }, mCards, mResult.bonusCount,
        mTotalBetNumber->value());
    bonus->setScale(kScale);
    bonus->setPosition(kPosition);
    layer->addChild(bonus, kBonusZ);
    // The game covers the board whole: drawing both would cost a screen of fill every frame.
    setVisible(false);
}

/// The bonus win shows in the score now, and the line win still waits for the collection.
void SlotBoard::onBonusEnd()
{
    mBonusRunning = false;
    setVisible(true);
    mLastActionTime = velk::Clock::wallSeconds();
    Audio::getInstance()->stopMusic();
    setScoreVar(-mResult.win);
    mBonusFlag->open([this] { _checkScore(); });
}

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
        mBigWin = addChild(new SlotBigWin(*mLook.show, bet, mResult.win, [this] { _getScore(); }), kBigWinZ);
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
        mWinNumber->setNumberActive(0, kScoring, false);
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
    if (mLastJP && mSpinCount != 0)
        return;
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

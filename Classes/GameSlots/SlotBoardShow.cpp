// The steps of a spin from the stopped reels to the return to idle: the lines, the act, the bonus game and the
// collection.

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
#include "other/shared/android/Random.h"
#include "velk/Clock.h"
#include "velk_engine2dx/Kit.h"

namespace SrcSlotBoardShow {
constexpr float kActTail = 0.8f;
constexpr float kBigWinCollect = 3.5f;
constexpr float kCollect = 0.9f;
constexpr float kBigScoring = 1.3f;
constexpr float kScoringRoll = 0.2f;
constexpr float kNextTurn = 0.3f;
/// A win of this many bets gets the big-win overlay.
constexpr int64_t kBigWinBets = 50;
enum Z : int { kCellZ = 0, kLitCellZ = 5, kBigWinZ = 7, kFullWinZ = 8, kDragonZ = 9, kFlagZ = 10 };
/// On the game's layer, over the board and under the side menu.
constexpr int kBonusZ = 2;
/// The same in every language.
constexpr const char* kSummaryButton = "OK";
} // namespace SrcSlotBoardShow

using namespace SrcSlotBoardShow;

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
        mFullWin = addChild(mLook.show->make.fullWin(mLook.rules.fullWinSet, mResult.fullKind, [this] { _showWin(); }),
                            kFullWinZ);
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
    addChild(mLook.show->make.dragon([this] { closeForBonus(); }), kDragonZ);
}

void SlotBoard::closeForBonus()
{
    if (mBonusFlag)
        mBonusFlag->removeFromParent();
    mBonusFlag = addChild(mLook.show->make.flag(), kFlagZ);
    mBonusFlag->close([this] { startBonusGame(); });
}

/// On the game's layer, over the board and under the side menu.
void SlotBoard::startBonusGame()
{
    GameLayerBase* layer = GameScene::Get() ? GameScene::Get()->gameLayer() : nullptr;
    if (!layer)
        return onBonusEnd();
    SlotBonus* bonus = mLook.show->make.bonus(
        mScoreNumber->value(), [this] { onBonusEnd(); }, mCards, mResult.bonusCount, int(mTotalBetNumber->value()));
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

/// All that the special spin brought, its lines, its pool and its bonus game, now that all of it is in the score. The
/// board has nothing left to play.
void SlotBoard::congratulate()
{
    ResetButton(mBtStart, mLook.buttons.start);
    _switchButtonsRun();
    const int64_t total = mResult.win + mLook.rules.model().ownPoolWin() + mBonusWin;
    GameScene::ShowMenuLit(new MenuAlert(
        TextMng::get("Congratulations"), TextMng::getFmt(kSummaryKey, total), kSummaryButton,
        [] { Global::leaveGame(false); }, false));
}

// The steps of a spin from the stopped reels to its win: the lines, the act and the bonus game.

#include "Audio.h"
#include "GameLayerBase.h"
#include "GameScene.h"
#include "GameSlots/SlotBoard.h"
#include "GameSlots/SlotBonus.h"
#include "GameSlots/SlotBonusFlag.h"
#include "GameSlots/SlotCards.h"
#include "GameSlots/SlotFullWin.h"
#include "GameSlots/SlotLines.h"
#include "Part/ActiveNumber.h"
#include "other/shared/android/Random.h"
#include "velk/Clock.h"
#include "velk_engine2dx/Kit.h"

namespace SrcSlotBoardShow {
constexpr float kActTail = 0.8f;
// Levels 0 and 5 match the board's own: the pay lines lie at 4, so a lit cell is drawn over them
// and a resting one under.
enum Z : int { kCellZ = 0, kLitCellZ = 5, kFullWinZ = 8, kDragonZ = 9, kFlagZ = 10 };
/// On the game's layer, over the board and under the side menu.
constexpr int kBonusZ = 2;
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
    // The glow of symbol 0 sets the pace for every line, whichever symbols it shows. The timer
    // repeats until showNextLine runs out of lines or _showAct cancels it.
    schedule("ShowingGlow", mCards->glow(0).duration(), [this] { showNextLine(); });
}

void SlotBoard::showNextLine()
{
    // The end is tested before a line is taken: with two lines the third call moves on to the act,
    // and a win without lines goes there on the first.
    if (mGlowIndex >= int(mResult.lines.size())) {
        cancelTimer("ShowingGlow");
        return _showAct();
    }
    const auto& win = mResult.lines[size_t(mGlowIndex++)];
    _hideAllBorders();
    mLines->setAllLines(false);
    for (Sprite* cell : mCells)
        cell->setZOrder(kCellZ);
    // Greying stops all cell animations, so it must come before the glows are started.
    _greyAll();
    mLines->showLine(win.line);
    for (const int cell : cellsOf(win)) {
        mCells[size_t(cell)]->setZOrder(kLitCellZ);
        mCells[size_t(cell)]->run(animate(mCards->glow(mSymbols[size_t(cell)])));
        mBorders[size_t(cell)]->setVisible(true);
    }
    // The shortest run gives sound 0, one cell more gives 1, and anything longer is held at 2.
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
    // The total replaces the sum built up line by line, so the meter is right even if some lines
    // were skipped.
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
        // No timer is set for a full board: its cells loop, and the overlay's callback leads on to
        // _showWin.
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

// Finds the highest symbol among the winning cells, wilds left out; if all of them are wild, top
// stays -1. The ids are kept so that stopSounds can cut the sounds off in _showWin.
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
    // The pointer is cleared along with the close, so isShowing no longer counts the overlay and
    // it is not closed again.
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

// Starts a chain of callbacks: the dragon, the closing flag, the game, onBonusEnd and the opening
// flag, then _checkScore. Auto play ends here, so a line win then waits for the player to collect
// it.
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
    // Without a game layer the bonus must still end, or mBonusRunning would stay set and the spin
    // would stop here.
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
    // The flag is a child of the board, so the board must be visible again before the flag opens.
    setVisible(true);
    mLastActionTime = velk::Clock::wallSeconds();
    Audio::getInstance()->stopMusic();
    // With a line win of 500 the variation is -500, until _getScore sets it to 0.
    setScoreVar(-mResult.win);
    mBonusFlag->open([this] { _checkScore(); });
}

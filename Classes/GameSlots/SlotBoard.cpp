/*
 * Builds the board's pictures, buttons and meters from a SlotLook, answers its buttons and taps,
 * and supplies the helpers with which the spin's steps switch buttons and redraw cells. mCells,
 * mBorders, mSymbols and mHits run in parallel, one entry per cell. mState and mAutoMode decide
 * what an input does: it may start a spin, move it on or stop a column. Bet changes go to the
 * model behind the rules, and the bet meters are then read back from it.
 */
#include "GameSlots/SlotBoard.h"

#include "Audio.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "GameSlots/SlotBet.h"
#include "GameSlots/SlotBigWin.h"
#include "GameSlots/SlotCards.h"
#include "GameSlots/SlotData.h"
#include "GameSlots/SlotLines.h"
#include "Part/ActiveNumber.h"
#include "Part/WidgetKit.h"
#include "other/shared/android/Random.h"
#include "velk/Clock.h"

namespace SrcSlotBoard {
// These values index the look's meter positions, so both must keep the same order.
enum Meter : size_t { kScoreMeter, kLineCountMeter, kLineBetMeter, kTotalBetMeter, kWinMeter };
constexpr int kMeterChars = 7;
constexpr float kScoreRoll = 0.25f;
/// A touch that moves further than this is no tap on a column.
constexpr float kTapSlack = 10;
enum Z : int { kCellZ = 0, kDecorZ = 1, kMeterZ = 2, kButtonZ = 3, kLinesZ = 4, kLitCellZ = 5, kBorderZ = 6 };
} // namespace SrcSlotBoard

using namespace SrcSlotBoard;

SlotBoard::SlotBoard(const SlotLook& look, std::function<void()> onStart, std::function<void()> onTurnEnd, bool lastJP)
    : mLook(look), mOnStart(std::move(onStart)), mOnTurnEnd(std::move(onTurnEnd)), mLastJP(lastJP),
      mCards(look.makeCards()), mLastActionTime(velk::Clock::wallSeconds())
{
    // The order matters: buildMeters asks mLines, which buildCells creates, for its count, and the
    // bet code below needs both the rocker and the meters.
    buildDecor();
    buildCells();
    buildButtons();
    buildMeters();
    if (mLastJP) {
        mBet->setEnableBet(false);
        mLineBetNumber->setNumber(0, true);
        mTotalBetNumber->setNumber(0, true);
    } else {
        _updateBet();
    }
    _stopBGAni();
    updateMyScore();
}

SlotBoard::~SlotBoard() = default;

void SlotBoard::buildDecor()
{
    for (const SlotDecor& decor : mLook.decor) {
        Sprite* sprite = addChild(LoadSprite(decor.sprite), decor.z);
        sprite->setScale(decor.scale);
        // This replaces the vertical part of the scale set above: a picture 200 high with a target
        // of 300 gets 1.5.
        if (decor.stretchToHeight > 0)
            sprite->setScaleY(decor.stretchToHeight / sprite->size().height);
    }
    for (const SlotFigure& figure : mLook.figures) {
        Sprite* sprite = addChild(LoadSprite(figure.busy), kDecorZ);
        sprite->setAnchor(figure.anchor);
        sprite->setPosition(figure.position);
        mFigures.push_back(sprite);
    }
}

void SlotBoard::buildCells()
{
    const SlotGridLook& grid = mLook.grid;
    const auto count = size_t(grid.cellCount());
    mSymbols.assign(count, 0);
    mHits.assign(count, 0);
    const Animation border = LoadAnimation(grid.border);
    for (size_t i = 0; i < count; ++i) {
        // Cells are numbered down each column, then column by column, while positions count up
        // from the bottom left. With three rows, cell 3 is in column 1, row 2 from the bottom,
        // which is that column's top.
        const auto column = float(i / Slot::kRowCount);
        const auto rowFromBottom = float(Slot::kRowCount - 1 - int(i % Slot::kRowCount));
        const Vec2 centre = grid.bottomLeftCell + Vec2{grid.step.x * column, grid.step.y * rowFromBottom};
        mSymbols[i] = uint8_t(Zorv::GetRandom()->next() % Slot::kSymbolCount);
        mCells.push_back(addChild(placed(LoadSprite(mCards->still(mSymbols[i])), centre), kCellZ));
        Sprite* frame = addChild(placed(hidden(LoadSprite(grid.border)), centre), kBorderZ);
        // The border animates even while hidden, so showing it takes no more than setVisible.
        frame->run(forever(animate(border)));
        mBorders.push_back(frame);
    }
    mLines = addChild(mLook.makeLines(), kLinesZ);
    AddOneByOneTouch(
        this, false,
        [this](const Touch& touch) {
            // The touch must be accepted here for its end to be reported; whether it was a tap is
            // decided there.
            mTouchStart = touch.location;
            return true;
        },
        {}, [this](const Touch& touch) { onTouchEnded(touch.location); });
}

void SlotBoard::buildButtons()
{
    const SlotButtons& looks = mLook.buttons;
    const auto clicked = [this](std::function<void()> action) {
        return [this, action = std::move(action)] {
            Audio::getInstance()->play(mLook.sounds.button);
            action();
        };
    };
    Menu* menu = addChild(CreateMenu(), kButtonZ);
    mBtStart = menu->addChild(LoadButton(looks.start));
    mBtStart->setCallback(clicked([this] { onNextStep(); }));
    mBtAuto = menu->addChild(LoadButton(looks.autoPlay));
    mBtAuto->setCallback(clicked([this] { onAutoButton(); }));
    mBtFullWin = menu->addChild(LoadButton(looks.fullWin));
    mBtFullWin->setCallback(clicked([this] { mLook.rules.openFullWin(mLastJP); }));
    mBtHelp = menu->addChild(LoadButton(looks.help));
    mBtHelp->setCallback(clicked(mLook.rules.openHelp));
    mBtLines = menu->addChild(LoadButton(looks.lines));
    mBtLines->setCallback(clicked([this] { onLinesButton(); }));
    mBet = addChild(mLook.makeBet([this] { stepBet(-1); }, [this] { stepBet(1); }), kButtonZ);
}

void SlotBoard::buildMeters()
{
    const auto meter = [this](Meter which) {
        LabelAtlasInfo info = mLook.meter;
        info.position = mLook.meters[which];
        return addChild(new ActiveNumber(info, 0, kMeterChars), kMeterZ);
    };
    mScoreNumber = meter(kScoreMeter);
    mLineBetNumber = meter(kLineBetMeter);
    mTotalBetNumber = meter(kTotalBetMeter);
    mWinNumber = meter(kWinMeter);
    LabelAtlasInfo count = mLook.meter;
    count.position = mLook.meters[kLineCountMeter];
    addChild(LoadLabel(count, std::to_string(mLines->lineCount())), kMeterZ);
}

void SlotBoard::updateMyScore()
{
    mScoreNumber->setNumberActive(DataMng::Get()->self->getScoreShow(), kScoreRoll, false);
}

int64_t SlotBoard::currentBet() const
{
    return mLook.rules.model().currentBet();
}

void SlotBoard::setScoreVar(int64_t variation)
{
    DataMng::Get()->self->announceScoreVar(variation);
}

bool SlotBoard::isShowing() const
{
    // The two overlay pointers double as flags, so they must be set to null when their overlay
    // closes, or tryLeave would no longer move the spin on.
    return mBonusRunning || mBigWin || mFullWin;
}

bool SlotBoard::tryLeave()
{
    // Auto play ends first; otherwise the return to idle would start another spin instead of
    // letting the player go.
    if (mAutoMode != kManual)
        _endAuto();
    if (mState == kIdle)
        return true;
    if (!isShowing())
        onNextStep();
    return false;
}

void SlotBoard::_endAuto()
{
    mAutoMode = kManual;
    ResetButton(mBtAuto, mLook.buttons.autoPlay);
    // The button stays off for the rest of the spin; _switchButtonsWait turns it on again at idle.
    mBtAuto->setEnabled(false);
}

// Each press moves one mode on: manual, auto, fast auto, then manual again. A spin is started here
// only from idle; during a spin the new mode takes effect at the steps that read it, such as
// _wait.
void SlotBoard::onAutoButton()
{
    switch (mAutoMode) {
    case kManual:
        mAutoMode = kAuto;
        ResetButton(mBtAuto, mLook.buttons.autoFast);
        if (mState == kIdle) {
            mBtStart->setEnabled(false);
            _tryStart();
        }
        break;
    case kAuto:
        mAutoMode = kFastAuto;
        ResetButton(mBtAuto, mLook.buttons.autoCancel);
        break;
    default: _endAuto(); break;
    }
}

void SlotBoard::onLinesButton()
{
    mLinesShown = !mLinesShown;
    // After a spin that paid on lines, only the winning lines are shown; otherwise all of them
    // are.
    if (!mLinesShown)
        mLines->setAllLines(false);
    else if (mResult.lines.empty())
        mLines->setAllLines(true);
    else
        for (const auto& win : mResult.lines)
            mLines->showLine(win.line);
}

/// Both ends wrap round; the top bet sounds its own note.
void SlotBoard::stepBet(int by)
{
    SlotData& model = mLook.rules.model();
    const int count = int(model.bets.size());
    // Adding count before the remainder keeps a step down from 0 in range: with five bets, (0 - 1
    // + 5) % 5 is 4. The list of bets must not be empty.
    model.betIndex = (model.betIndex + by + count) % count;
    const bool wrappedDown = by < 0 && model.betIndex == count - 1;
    const bool reachedTop = by > 0 && model.betIndex == count - 1;
    Audio::getInstance()->play(wrappedDown || reachedTop ? mLook.sounds.betMax : mLook.sounds.bet);
    _updateBet();
}

void SlotBoard::_updateBet()
{
    const int64_t bet = currentBet();
    // The total is spread evenly over the lines: a bet of 900 on nine lines shows 100.
    mLineBetNumber->setNumber(bet / int64_t(mLook.rules.pays->lines.size()), false);
    mTotalBetNumber->setNumber(bet, false);
}

void SlotBoard::onTouchEnded(Vec2 world)
{
    const Vec2 moved = world - mTouchStart;
    // Each axis is tested alone, so a move of 9 both ways still counts as a tap. Columns answer to
    // taps only while the reels are stopping.
    if (std::abs(moved.x) > kTapSlack || std::abs(moved.y) > kTapSlack || mState != kStopping)
        return;
    const Vec2 point = toLocal(world);
    const auto& areas = mLook.grid.columnAreas;
    const auto hit = std::ranges::find_if(areas, [&](const Rect& area) { return area.contains(point); });
    if (hit == areas.end())
        return;
    _stopCol(int(hit - areas.begin()));
    if (mAutoMode != kManual)
        _endAuto();
}

void SlotBoard::_switchButtonsRun()
{
    mBet->setEnableBet(false);
    mBtHelp->setEnabled(false);
    mBtLines->setEnabled(false);
    mBtFullWin->setEnabled(false);
    // The button stays live during auto play, so that the player can speed it up or cancel it.
    mBtAuto->setEnabled(mAutoMode != kManual);
    mBtStart->setEnabled(false);
}

void SlotBoard::_switchButtonsWait()
{
    mBtFullWin->setEnabled(true);
    mBtHelp->setEnabled(true);
    mBtLines->setEnabled(true);
    mBtStart->setEnabled(true);
    mBtAuto->setEnabled(true);
    if (!mLastJP)
        mBet->setEnableBet(true);
}

void SlotBoard::_normalAll()
{
    for (size_t i = 0; i < mCells.size(); ++i) {
        // A running animation would paint its next frame over the still picture, so it is stopped
        // first.
        mCells[i]->stopAllActions();
        ResetSprite(mCells[i], mCards->still(mSymbols[i]));
    }
}

void SlotBoard::_greyAll()
{
    for (size_t i = 0; i < mCells.size(); ++i) {
        mCells[i]->stopAllActions();
        ResetSprite(mCells[i], mCards->grey(mSymbols[i]));
    }
}

void SlotBoard::_hideAllBorders()
{
    for (Sprite* border : mBorders)
        border->setVisible(false);
}

void SlotBoard::_resetCards()
{
    for (uint8_t& symbol : mSymbols)
        symbol = uint8_t(Zorv::GetRandom()->next() % Slot::kSymbolCount);
    _normalAll();
}

void SlotBoard::_startBGAni()
{
    for (size_t i = 0; i < mFigures.size(); ++i) {
        mFigures[i]->stopAllActions();
        mFigures[i]->run(forever(animate(LoadAnimation(mLook.figures[i].busy))));
    }
}

void SlotBoard::_stopBGAni()
{
    for (size_t i = 0; i < mFigures.size(); ++i) {
        const SlotFigure& figure = mLook.figures[i];
        mFigures[i]->stopAllActions();
        // A figure without a rest picture goes back to its busy still; the others loop their rest
        // animation.
        if (figure.rest.image.empty()) {
            ResetSprite(mFigures[i], figure.busy);
            continue;
        }
        mFigures[i]->run(forever(animate(LoadAnimation(figure.rest))));
    }
}

void SlotBoard::stopSounds()
{
    // The exchange empties the list as its ids are taken, so no id is stopped twice.
    for (const int id : std::exchange(mSoundIds, {}))
        Audio::getInstance()->stop(unsigned(id));
}

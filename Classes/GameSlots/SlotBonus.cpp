/*
 * Plays the rounds of a slot's bonus game one after another, each step handing on to the next by a
 * timer. The constructor takes what it needs from the model and builds the sprites; onLoadOK
 * starts doRun, which takes the next round and lets update drive the light. From there doStopOut,
 * onResult, onScoreing and onLifeChange follow in turn, and a round without a win skips the
 * scoring. mRound is shared across these steps, so a new round may begin only when the last one is
 * done.
 */
#include "GameSlots/SlotBonus.h"

#include "Audio.h"
#include "GameSlots/SHBoard.h"
#include "GameSlots/SHDataMng.h"
#include "GameSlots/SlotCards.h"
#include "GameSlots/YZMBoard.h"
#include "GameSlots/YZMDataMng.h"
#include "Part/ActiveNumber.h"
#include "Part/WidgetKit.h"
#include "other/shared/android/Random.h"

namespace SrcSlotBonus {
constexpr Vec2 posCanvasMiddle{512, 384};
constexpr const char* kMeterStrip = "image_num_num_6.png";
constexpr const char* kLivesStrip = "image_num_num_8.png";
constexpr size_t kClockGlyphs = 11;
constexpr int kScoreChars = 7;
constexpr int kBetChars = 4;
constexpr std::array<float, 8> kLampX = {209, 299, 382, 467, 557, 641, 731, 815};
constexpr float kLampY = 525;
constexpr float kCardScale = 0.97f;

// Six slow starting steps, 41 fast ones (6 to 46) and five slowing ones make up kRunSteps: 0.46 +
// 1.64 + 1.5, or 3.6 seconds a round. The array sizes must agree with kFastSteps, kLastFastStep
// and kSlowingCells, since update indexes them by step.
constexpr std::array<float, 6> kStartDelays = {0.1f, 0.1f, 0.08f, 0.08f, 0.05f, 0.05f};
constexpr std::array<float, 5> kEndDelays = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
constexpr float kRunDelay = 0.04f;
constexpr int kFastSteps = 6;
constexpr int kLastFastStep = 46;
/// The light stands this far before the stop when the slowing begins.
constexpr int kSlowingCells = 5;
/// The fast run makes five laps at least, whatever the distance.
constexpr float kLapsOffset = 132;
// The number of steps from kFastSteps to kLastFastStep, so that the speed, in cells a step, uses
// up the whole distance by then.
constexpr float kSpeedDivisor = 40;
constexpr float kLightFade = 0.2f;

constexpr float kResultDelay = 0.5f;
constexpr float kShowSeconds = 3;
constexpr int kCellBlinks = 10;
constexpr int kLampBlinks = 12;
constexpr float kNoWinDelay = 0.8f;
constexpr float kScoreRoll = 0.8f;
constexpr float kAfterScore = 0.9f;
constexpr float kCreditRoll = 0.6f;

// SlotBonusBase adds the big win at 6 and the curtain at 7, so what is drawn here stays below 6.
enum Z : int {
    kBackZ = 0,
    kRingZ = 1,
    kCardZ = 2,
    kMeterZ = 3,
    kLampDarkZ = 4,
    kLampLitZ = 5,
    kBigWinZ = 6,
    kTopZ = 7
};
} // namespace SrcSlotBonus

using namespace SrcSlotBonus;

namespace {

int wrapCell(int cell)
{
    // The remainder of a negative number is negative in C++, hence the added ring: -1 becomes 23.
    return (cell % Slot::kBonusRingSize + Slot::kBonusRingSize) % Slot::kBonusRingSize;
}

/// Strip k of n equal bands of a picture, counted from the top.
SpriteInfo strip(const char* image, int k, int n, Vec2 position, Vec2 anchor = Anchor::kMiddle)
{
    const float band = 1.0f / float(n);
    return {image, position, anchor, {0, -band * float(k), -1, -band}};
}

bool cardIsValue(uint8_t card)
{
    // Cards count from 1 but the pictures of SlotCards from 0, so a card of 0 would ask for
    // picture -1.
    return card >= 1 && card <= Slot::kWild;
}

} // namespace

std::vector<Slot::BonusResult::Each> SlotBonus::playableRounds(const Slot::BonusResult& bonus)
{
    // Checked once here, so that the steps of a round can use the position and the cards as
    // indexes. The order is kept; the win of a round left out never reaches the win meter.
    std::vector<Slot::BonusResult::Each> rounds;
    std::ranges::copy_if(bonus.rounds, std::back_inserter(rounds), [](const Slot::BonusResult::Each& round) {
        return round.isValid() && std::ranges::all_of(round.cards, cardIsValue);
    });
    return rounds;
}

SlotBonus::SlotBonus(const SlotShowLook& look, const SlotData& model, int64_t score, std::function<void()> onEnd,
                     std::shared_ptr<SlotCards> cards, int lives, int64_t totalBet)
    : SlotBonusBase(look, std::move(onEnd)), mCards(std::move(cards)), mBet(model.currentBet()),
      mTotal(model.bonus.total), mTotalBet(totalBet), mRounds(playableRounds(model.bonus)), mLives(std::max(lives, 0))
{
    addChild(LoadSprite(SpriteInfo{look.bonus.background, posCanvasMiddle}), kBackZ);
    buildRing();
    buildCards();
    buildMeters();
    mScoreNumber->setNumber(score, true);
    mBetNumber->setNumber(mBet, true);
}

void SlotBonus::buildRing()
{
    for (size_t i = 0; i < mRing.size(); ++i) {
        const std::string picture =
            std::string(look().bonus.ringPicturePrefix) + std::to_string(Slot::kBonusRing[i]) + ".png";
        mRing[i] = addChild(LoadSprite(SpriteInfo{picture, look().bonus.ring[i], Anchor::kBottomLeft}), kRingZ);
        // The light is a matter of opacity: every cell is there from the start, and a lit one
        // fades out as the light leaves it.
        mRing[i]->setOpacity(0);
    }
    for (size_t k = 0; k < mLamps.size(); ++k) {
        const Vec2 at{kLampX[k], kLampY};
        addChild(LoadSprite(strip(look().bonus.lampsDark, int(k), int(mLamps.size()), at)), kLampDarkZ);
        mLamps[k] = addChild(LoadSprite(strip(look().bonus.lampsLit, int(k), int(mLamps.size()), at)), kLampLitZ);
        mLamps[k]->setVisible(false);
    }
    for (size_t k = 0; k < mLinks.size(); ++k) {
        const SpriteInfo label =
            strip(look().bonus.links, int(k), int(mLinks.size()), look().bonus.linkLabels[k], Anchor::kBottomLeft);
        mLinks[k] = addChild(hidden(LoadSprite(label)), kLampLitZ);
    }
}

void SlotBonus::buildCards()
{
    const Animation border = mCards->border();
    for (size_t i = 0; i < mInner.size(); ++i) {
        const auto first = int(1 + Zorv::GetRandom()->next() % (Slot::kSymbolCount - 1));
        mInner[i] =
            addChild(placed(scaled(LoadSprite(mCards->still(first)), kCardScale), look().bonus.cards[i]), kCardZ);
        mInnerBorders[i] = addChild(placed(hidden(new Sprite(border.frames.front())), look().bonus.cards[i]), kCardZ);
        // The border animates while hidden, so that showing it is enough when a card wins.
        mInnerBorders[i]->run(forever(animate(border)));
    }
}

void SlotBonus::buildMeters()
{
    const auto meter = [this](const char* strip, size_t glyphs, Vec2 at, int chars) {
        return addChild(new ActiveNumber(LabelAtlasInfo{strip, '0', glyphs, at}, 0, chars), kMeterZ);
    };
    mLivesNumber = meter(kLivesStrip, kClockGlyphs, look().bonus.lives, 0);
    mLivesNumber->setNumber(mLives, false);
    mScoreNumber = meter(kMeterStrip, Slot::kSymbolCount + 1, look().bonus.score, kScoreChars);
    mWinNumber = meter(kMeterStrip, Slot::kSymbolCount + 1, look().bonus.win, kScoreChars);
    mBetNumber = meter(kMeterStrip, Slot::kSymbolCount + 1, look().bonus.bet, kBetChars);
}

void SlotBonus::onLoadOK()
{
    mLit = 0;
    doRun();
}

void SlotBonus::doRun()
{
    // Only the end of the list ends the game, not the lives; an empty list comes here at once. The
    // total is the model's, not the sum of the rounds.
    if (mNextRound >= mRounds.size())
        return doExit(uint64_t(mBet), uint64_t(std::max<int64_t>(mTotal, 0)));
    Audio::getInstance()->play(look().sounds.bonusGo);
    mRound = mRounds[mNextRound++];
    mRunningWin += mRound.win;
    moveNext();
    mStep = 0;
    mGathered = 0;
    // Measured from the cell after moveNext. With mLit 0 and position 12 the speed is 120 / 40 = 3
    // cells a step.
    mSpeed = (float(mLit) - float(mRound.position) + kLapsOffset) / kSpeedDivisor;
    _runInner();
    startUpdate();
}

void SlotBonus::moveNext()
{
    mRing[size_t(mLit)]->run(fadeOut(kLightFade));
    // Clockwise is towards the lower index, so 0 goes on to 23.
    mLit = wrapCell(mLit - 1);
    mRing[size_t(mLit)]->setOpacity(255);
}

void SlotBonus::moveTo(int cell)
{
    mRing[size_t(mLit)]->run(fadeOut(kLightFade));
    mLit = wrapCell(cell);
    mRing[size_t(mLit)]->setOpacity(255);
}

/// Several steps may fall in one frame, so that the run takes the same time at any frame rate.
void SlotBonus::update(float seconds)
{
    mGathered += seconds;
    while (mStep < kRunSteps) {
        if (mStep < kFastSteps || mStep > kLastFastStep) {
            const float wait =
                mStep < kFastSteps ? kStartDelays[size_t(mStep)] : kEndDelays[size_t(mStep - kLastFastStep - 1)];
            if (mGathered < wait)
                return;
            mGathered -= wait;
            ++mStep;
            moveNext();
            continue;
        }
        if (mGathered < kRunDelay)
            return;
        if (mStep == kLastFastStep) {
            // The five slowing steps that follow take the light from here onto the stop: 17 down
            // to 12 for position 12. The cards stop now, 1.5 seconds before the light.
            if (const int target = wrapCell(mRound.position + kSlowingCells); target != mLit)
                moveTo(target);
            _stopInner();
        } else {
            // The target nears the stop as the steps run out. For position 12, speed 3 and a run
            // from cell 0, step 6 gives 12 + 120 + 6 = 138, which is cell 18, where the six slow
            // steps have just brought the light; step 7 gives 135, cell 15. Walking there cell by
            // cell lights every one passed and leaves a trail of fades.
            const int ahead = int(mSpeed * float(kLastFastStep - mStep));
            const int target = wrapCell(mRound.position + ahead + kFastSteps);
            while (mLit != target)
                moveNext();
        }
        mGathered -= kRunDelay;
        ++mStep;
    }
    stopUpdate();
    doStopOut();
}

void SlotBonus::_runInner()
{
    for (Sprite* card : mInner) {
        card->stopAllActions();
        card->run(forever(animate(mCards->roll(int(Zorv::GetRandom()->next() % Slot::kSymbolCount)))));
    }
}

void SlotBonus::_stopInner()
{
    for (size_t i = 0; i < mInner.size(); ++i) {
        mInner[i]->stopAllActions();
        mInner[i]->run(animate(mCards->stop(mRound.cards[i] - 1)));
    }
}

void SlotBonus::doStopOut()
{
    // A fade still running on this cell would dim the light again.
    mRing[size_t(mLit)]->stopAllActions();
    mRing[size_t(mLit)]->setOpacity(255);
    scheduleOnce("Result", kResultDelay, [this] { onResult(); });
}

void SlotBonus::onResult()
{
    if (mRound.win == 0)
        return onLifeChange(kNoWinDelay);
    Audio::getInstance()->play(look().sounds.bonusWin);
    if (std::ranges::find(mRound.cards, mRound.symbol) != mRound.cards.end()) {
        mRing[size_t(mLit)]->run(blink(kShowSeconds, kCellBlinks));
        if (mRound.symbol >= 1) {
            // kWild has lamp 0 and each lower symbol the next one. The symbol is among the cards
            // here, so it lies in 1 to kWild.
            Sprite* lamp = mLamps[size_t(Slot::kWild - mRound.symbol)];
            lamp->setVisible(true);
            lamp->run(sequence({blink(kShowSeconds, kLampBlinks), hide()}));
        }
    }
    _showWinInner();
    onScoreing(kShowSeconds);
}

void SlotBonus::_showWinInner()
{
    // The run of neighbours marks cards 0 to 2 for kLeftThree, 0 to 3 for kAllFour and 1 to 3 for
    // kRightThree. A card that equals the symbol under the light is shown as winning even outside
    // the run.
    std::array<bool, 4> marked{};
    if (mRound.kind != Slot::kNoNeighbours) {
        const size_t label = mRound.kind == Slot::kLeftThree ? 0 : mRound.kind == Slot::kAllFour ? 1 : 2;
        mLinks[label]->setVisible(true);
        mLinks[label]->run(sequence({blink(kShowSeconds, kLampBlinks), hide()}));
        const size_t first = mRound.kind == Slot::kRightThree ? 1 : 0;
        const size_t last = mRound.kind == Slot::kLeftThree ? 2 : 3;
        for (size_t i = first; i <= last; ++i)
            marked[i] = true;
    }
    for (size_t i = 0; i < mInner.size(); ++i) {
        if (!marked[i] && mRound.cards[i] != mRound.symbol)
            continue;
        mInner[i]->stopAllActions();
        mInner[i]->run(animate(mCards->act(mRound.cards[i] - 1)));
        mInnerBorders[i]->setVisible(true);
    }
    onLinkInnerEnd(kShowSeconds);
}

void SlotBonus::onLinkInnerEnd(float delay)
{
    // Gives the cards their still pictures back; the next round, which rolls them again, starts
    // kAfterScore later.
    scheduleOnce("onLinkInnerEnd", delay, [this] {
        for (size_t i = 0; i < mInner.size(); ++i) {
            mInnerBorders[i]->setVisible(false);
            mInner[i]->stopAllActions();
            ResetSprite(mInner[i], mCards->still(mRound.cards[i] - 1));
        }
    });
}

void SlotBonus::onScoreing(float delay)
{
    scheduleOnce("onScoreing", delay, [this] {
        Audio::getInstance()->play(look().sounds.scoring);
        mWinNumber->setNumberActive(mRunningWin, kScoreRoll, false);
        onLifeChange(kAfterScore);
    });
}

/// The strip has no minus sign: the lives stop at 0, though the rounds that the server sent go on.
void SlotBonus::onLifeChange(float delay)
{
    scheduleOnce("onLifeChange", delay, [this] {
        if (mRound.symbol == Slot::kExitSymbol) {
            mLives = std::max(mLives - 1, 0);
            mLivesNumber->setNumber(mLives, true);
            Audio::getInstance()->play(look().sounds.bonusTime);
        }
        doRun();
    });
}

/// The score meter takes what the win meter holds.
void SlotBonus::onGetCredit()
{
    mScoreNumber->setNumberActive(mScoreNumber->value() + mWinNumber->value(), kCreditRoll, false);
    mWinNumber->setNumberActive(0, kCreditRoll, false);
}

// The singleton's bonus must be filled in before this is built, since the rounds, the total and
// the bet are read only during construction.
SHBonus::SHBonus(int64_t score, std::function<void()> onEnd, std::shared_ptr<SlotCards> cards, int lives, int totalBet)
    : SlotBonus(kSHShowLook, *SHDataMng::Get(), score, std::move(onEnd), std::move(cards), lives, totalBet)
{}

YZMBonus::YZMBonus(int64_t score, std::function<void()> onEnd, std::shared_ptr<SlotCards> cards, int lives,
                   int totalBet)
    : SlotBonus(kYZMShowLook, *YZMDataMng::Get(), score, std::move(onEnd), std::move(cards), lives, totalBet)
{}

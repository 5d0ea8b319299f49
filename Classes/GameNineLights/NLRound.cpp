/*
 * Plays a result as a chain of light runs, where the end of one run chooses the next stage.
 * stateOfResult works out the cells and starts a long run, update moves the light through mRun,
 * step paints the cells, and onResult branches on mResultType. A special comes back to the same
 * handler after each run, and mShowPhase tells it which stage is due. Timers and the inner ring's
 * callback, onInnerDone, link the runs. showWin and then endShow close the chain, and stateOfBet
 * darkens the board for the next round.
 */
#include "GameNineLights/NLRound.h"

#include "Audio.h"
#include "GameNineLights/NLBG.h"
#include "GameNineLights/NLCountdown.h"
#include "GameNineLights/NLDataMng.h"
#include "GameNineLights/NLLotus.h"
#include "GameNineLights/NLMain.h"
#include "GameNineLights/NLRoundInner.h"
#include "GameNineLights/NLRoundLight.h"
#include "GameNineLights/NLRoundPlan.h"
#include "GameNineLights/NLSpecial.h"
#include "GameNineLights/NLWin.h"
#include "Part/AutoRemoveParticle.h"
#include "Part/WidgetKit.h"
#include "other/shared/android/Random.h"
#include "velk/Exception.h"
#include "velk_engine2dx/MyNode3D.h"

using NLPlaying::kRingSize;

namespace SrcNLRound {
/// Where the bet panel opens on a touch: the board inside the ring.
constexpr float kOpenLeft = 100;
constexpr float kOpenRight = 1234;
constexpr float kOpenBottom = 100;
constexpr float kOpenTop = 650;

constexpr const char* kRunSound = "sound_nine_run.mp3";

/// The fast light leaves a short tail; the slow one fades each cell for exactly its step.
constexpr float kTailSeconds = 0.08f;
constexpr int kSlowSteps = 7;
constexpr int kRunSoundEnds = 16;
constexpr int kTickingSteps = 15;

constexpr float kManyScale = 0.4f;
constexpr float kTrainScale = 0.7f;
constexpr float kLapScale = 0.15f;
constexpr float kLotusPause = 1;
constexpr float kLotusShow = 5;
constexpr float kManyPause = 1;
constexpr float kTrainPause = 0.3f;
constexpr float kWinDelay = 1.5f;
constexpr float kAllWinDelay = 1;
constexpr float kShowSeconds = 4;
constexpr float kAllShowSeconds = 5;
} // namespace SrcNLRound

using namespace SrcNLRound;
using NLRoundPlan::kRun;

namespace {

enum ZOrder { kBackgroundZ = -1, kCellZ = 1, kParticleZ = 3, kLotusZ = 4, kWinZ = 5 };

} // namespace

NLRound::NLRound(std::function<void()> openBets, std::function<void()> roundEnd,
                 std::function<void(bool)> switchCallback)
    : mRun(kRun), mRoundEnd(std::move(roundEnd)), mSwitch(std::move(switchCallback))
{
    addChild(new NLBG, kBackgroundZ);
    // Added in cell order, because the shows use a cell number as the index into mLights.
    for (int cell = 0; cell < kRingSize; ++cell)
        mLights.push_back(addChild(new NLRoundLight(cell), kCellZ));
    mInner = addChild(new NLRoundInner);
    // Takes a copy of openBets, so it has to come before the move into buildTouch below.
    mCountdown = addChild(new NLCountdown(0, NLCountdown::kOnRing, openBets));
    // These models get no parent here, so they are held without being drawn.
    for (int kind = 0; kind < Rules::kKindCount; ++kind)
        mLoadedModels.emplace_back(new velk::MyNode3D(NLWin::model(kind), NLMain::kCameraMask));
    mLoadedModels.emplace_back(new velk::MyNode3D(NLLotus::kModel, NLMain::kCameraMask));
    buildTouch(std::move(openBets));
}

void NLRound::buildTouch(std::function<void()> openBets)
{
    // The limits are exclusive and in this layer's own coordinates: x 100 opens nothing, x 101
    // can. The handler returns true for a touch outside them as well.
    AddOneByOneTouch(this, true, [this, openBets = std::move(openBets)](const Touch& touch) {
        const Vec2 at = toLocal(touch.location);
        if (at.x > kOpenLeft && at.x < kOpenRight && at.y > kOpenBottom && at.y < kOpenTop) {
            Audio::getInstance()->play("sound_press_1.mp3");
            if (openBets)
                openBets();
        }
        return true;
    });
}

void NLRound::onExitStarted()
{
    stopSound(mRunSound);
    stopSound(mLotusSound);
}

// The show passes from stage to stage by frame updates and timers, so both stop before the lights
// go out. A timer left pending could light cells again during betting.
void NLRound::stateOfBet()
{
    stopUpdate();
    cancelAllTimers();
    stopAllActions();
    reset();
    mInner->stateOfBet();
}

void NLRound::stateOfResult()
{
    const NLPlaying::PlayResult& result = NLDataMng::Get()->result;
    // The model takes only results that the ring can show; this one guards the board by itself too.
    if (!NLPlaying::isValid(result))
        return;
    mCells.clear();
    mPaidCells.clear();
    mExtra = int(result.extra);
    mLotusCell = 0;
    // The index of a light on the inner ring, not a special's kind: NLPlaying::Special turns it
    // into the kind.
    mSpecialIndex = int(result.special);
    mResultType = NLPlaying::Client::GetResultType(result.pos, result.special);

    // On a lotus, pos is only the first stop, and the paid cells come from pos2, extra or both, by
    // the special. On any other cell, pos itself is paid.
    if (NLPlaying::Kind[result.pos] == NLPlaying::kLotusKind) {
        mLotusCell = int(result.pos);
        switch (mResultType) {
        case NLPlaying::kNineCells: mPaidCells = NLPlaying::Client::Get9Lotus(result.extra); break;
        case NLPlaying::kFourCells: mPaidCells = NLPlaying::Client::Get4Sea(result.extra); break;
        case NLPlaying::kTrain: mPaidCells = NLPlaying::trainCells(result.pos2, result.extra); break;
        default: mPaidCells = {int(result.pos2)}; break;
        }
        // A train of no cells pays nothing, but the light still goes to its head.
        mCells = mPaidCells.empty() ? std::vector<int>{int(result.pos2)} : mPaidCells;
    } else {
        mCells = mPaidCells = {int(result.pos)};
    }

    if (mResultType == NLPlaying::kNormal)
        runWinNormal();
    else
        runSpecial();
    mRunSound = Audio::getInstance()->play(kRunSound);
    mInner->stateOfResult();
}

// The runs all start here. sStopProfile is read now, so a caller has to set it first, or the run
// takes over the profile of the one before.
void NLRound::startRun(RingRun::LightMode mode, float speedScale, int target, int steps, bool forward)
{
    mRun.start(mode, speedScale, target, steps, sStopProfile, forward);
    startUpdate();
}

// The step count is worked out from where the light stands now, so the run carries on from its
// last stop.
void NLRound::startLongRun(RingRun::LightMode mode, int target)
{
    sStopProfile = LightRun::drawStopProfile(*Zorv::GetRandom());
    startRun(mode, 1, target, kRun.firstRunSteps(mRun.position(), target));
}

void NLRound::runWinNormal()
{
    mShowPhase = 0;
    startLongRun(RingRun::kChase, mCells.front());
}

void NLRound::runSpecial()
{
    mShowPhase = 0;
    startLongRun(RingRun::kChase, mLotusCell);
}

void NLRound::update(float seconds)
{
    if (!mRun.advance(seconds, [this](int cell, int stepsLeft, float step) { this->step(cell, stepsLeft, step); }))
        return;
    // Steps and target are handed to the run separately, and a count that does not lead to the
    // target ends here.
    if (mRun.position() != mRun.target())
        throw velk::Exception("error");
    // Has to come before onResult, which may start the next run at once, as onRunAll does;
    // stopping afterwards would halt that new run.
    stopUpdate();
    onResult();
}

// Sound goes by the steps left: at 16 the motor stops, from 15 to 1 each step ticks, and 0 has the
// stopping sound. A train's hop of one or two steps therefore only ticks and stops.
void NLRound::step(int cell, int stepsLeft, float seconds)
{
    if (stepsLeft == kRunSoundEnds)
        stopSound(mRunSound);
    else if (stepsLeft >= 1 && stepsLeft <= kTickingSteps)
        Audio::getInstance()->play("sound_shark_run_stop.mp3");
    else if (stepsLeft == 0)
        Audio::getInstance()->play("sound_shark_stoping2.mp3");

    NLRoundLight& light = *mLights[size_t(cell)];
    const bool last = stepsLeft == 0;
    switch (mRun.mode()) {
    case RingRun::kFill: light.setOn(true); break;
    case RingRun::kClear: light.setOn(false); break;
    case RingRun::kChaseAndKeep:
        if (last) {
            light.setOn(true);
            break;
        }
        [[fallthrough]];
    default:
        // The stop cell stays lit. A passed cell gets the short tail of 0.08 s with 8 steps left,
        // and the step's own time from 7 on.
        if (last)
            light.setOn(true);
        else
            light.act(stepsLeft <= kSlowSteps ? seconds : kTailSeconds);
        break;
    }
}

// Reached at the end of each run, so more than once for a special; the handlers tell the visits
// apart by mShowPhase.
void NLRound::onResult()
{
    switch (mResultType) {
    case NLPlaying::kFourCells:
    case NLPlaying::kNineCells: onRunMany(); break;
    case NLPlaying::kJackpot: onRunJP(); break;
    case NLPlaying::kAllAtPay:
    case NLPlaying::kAllAtExtra: onRunAll(); break;
    case NLPlaying::kOneColor:
    case NLPlaying::kLowAnimal:
    case NLPlaying::kHighAnimal: onRunComb(); break;
    case NLPlaying::kTrain: onRunSequence(); break;
    case NLPlaying::kNormal: onRunNormal(); break;
    default: break;
    }
}

void NLRound::onRunNormal()
{
    const int cell = mCells.front();
    mLights[size_t(mRun.position())]->win();
    showWinParticle(mRun.position());
    Audio::getInstance()->play(NLRoundPlan::cellVoice(cell));
    scheduleOnce("OnWin", kWinDelay, [this, cell] { showWinOf(cell); });
}

void NLRound::onRunJP()
{
    onSecondStop("OnRunJP");
}

void NLRound::onRunComb()
{
    onSecondStop("OnRunComb");
}

// Phase 0 is the stop on the lotus, which opens after a pause of 1 s. onInnerDone then sends the
// light to mCells.front(), and the second visit shows the win there.
void NLRound::onSecondStop(const char* lotusTimer)
{
    lightCurrent();
    if (mShowPhase == 0) {
        mShowPhase = 1;
        scheduleOnce(lotusTimer, kLotusPause, [this] { onRunSpecial(); });
        return;
    }
    const int cell = mCells.front();
    mLights[size_t(cell)]->win();
    Audio::getInstance()->play(NLRoundPlan::cellVoice(cell));
    scheduleOnce("OnWin", kWinDelay, [this, cell] {
        hideLotus();
        showWinOf(cell);
    });
}

void NLRound::onRunMany()
{
    onNextOfMany("OnRunMany", kManyPause, [this] {
        const int target = mCells[size_t(mShowPhase)];
        sStopProfile = 0;
        mRunSound = Audio::getInstance()->play(kRunSound);
        // The added lap keeps the count above zero when the target lies behind: with 28 cells,
        // from 20 to 5 is 5 - 20 + 28 = 13 steps. A target equal to the position takes a full lap.
        startRun(RingRun::kChaseAndKeep, kManyScale, target, target - mRun.position() + kRingSize);
    });
}

void NLRound::onRunSequence()
{
    onNextOfMany("OnRunSequence", kTrainPause, [this] {
        const int next = kRun.stepFrom(mRun.position(), true);
        sStopProfile = 0;
        // A train moves cell by cell and passes over a lotus in its way with a second step. The
        // next entry of mCells has to be the cell reached so, or update throws.
        const bool overLotus = NLPlaying::Kind[size_t(next)] == NLPlaying::kLotusKind;
        startRun(RingRun::kChaseAndKeep, kTrainScale, mCells[size_t(mShowPhase)], overLotus ? 2 : 1);
    });
}

// The phase counts the stops made after the lotus. With four cells, phase 1 means that the light
// stands on mCells[0] and runs to mCells[1] next; at phase 4 no cell is left and the grouped win
// follows.
void NLRound::onNextOfMany(const char* timer, float pause, std::function<void()> runNext)
{
    lightCurrent();
    if (mShowPhase == 0) {
        mShowPhase = 1;
        onRunSpecial();
        return;
    }
    const int stopped = mCells[size_t(mShowPhase - 1)];
    // With no paid cells, as for an empty train, the light stops at the head without the cell's
    // voice.
    if (!mPaidCells.empty())
        Audio::getInstance()->play(NLRoundPlan::cellVoice(stopped));
    if (size_t(mShowPhase) < mCells.size()) {
        scheduleOnce(timer, pause, [this, runNext = std::move(runNext)] {
            // runNext reads mCells at the present phase, so the phase goes up only afterwards; the
            // other order would skip a cell.
            runNext();
            ++mShowPhase;
        });
        return;
    }
    scheduleOnce("OnWin", kWinDelay, [this] {
        showGroupedWin();
        endShow(kShowSeconds);
    });
}

void NLRound::showGroupedWin()
{
    hideLotus();
    // The highest kind among the paid cells chooses the fanfare; with no paid cells it stays 0.
    int largestKind = 0;
    for (const int cell : mPaidCells) {
        largestKind = std::max(largestKind, NLPlaying::Kind[size_t(cell)]);
        mLights[size_t(cell)]->win();
    }
    showWin(NLRoundPlan::rowsOfCells(mPaidCells, NLDataMng::Get()->pays), largestKind);
}

// Phase 0 opens the lotus, phase 1 fills the ring, phase 2 clears it and phase 3 shows the win.
// Phase 1 is entered from onInnerDone, the later ones from the end of a run.
void NLRound::onRunAll()
{
    lightCurrent();
    switch (mShowPhase) {
    case 0:
        mShowPhase = 1;
        onRunSpecial();
        break;
    case 1:
        mShowPhase = 2;
        // The light leaves the lotus for cell 0, so that a lap of kRingSize steps ends on its
        // target, 0, having lit each cell once.
        mRun.setPosition(0);
        sStopProfile = 0;
        startRun(RingRun::kFill, kLapScale, 0, kRingSize);
        break;
    case 2:
        mShowPhase = 3;
        sStopProfile = 0;
        startRun(RingRun::kClear, kLapScale, mRun.position(), kRingSize, false);
        break;
    default:
        scheduleOnce("OnWinAll", kAllWinDelay, [this] {
            for (NLRoundLight* light : mLights)
                light->win();
            hideLotus();
            showWin(NLRoundPlan::rowsOfAll(mResultType, mExtra, NLDataMng::Get()->pays), Rules::kKindCount - 1);
            endShow(kAllShowSeconds);
        });
        break;
    }
}

// The lotus shows for 5 s before the inner ring starts. Only the hum's id is kept, since showWin
// has to stop it later.
void NLRound::onRunSpecial()
{
    stopSound(mLotusSound);
    mLotusSound = Audio::getInstance()->play("sound_nine_lights_lotus.mp3");
    showLotus();
    Audio::getInstance()->play("sound_nine_on_lotus.mp3");
    scheduleOnce("onRunSpecial", kLotusShow, [this] {
        mInner->run(mSpecialIndex, [this] { onInnerDone(); });
        Audio::getInstance()->play("sound_nine_lights_inner.mp3");
    });
}

// The two specials that pay the whole ring need no drawn cell and go straight to their laps; the
// others make a second long run to their first cell.
void NLRound::onInnerDone()
{
    showSpecial();
    if (mResultType == NLPlaying::kAllAtPay || mResultType == NLPlaying::kAllAtExtra) {
        onRunAll();
        return;
    }
    stopSound(mRunSound);
    mRunSound = Audio::getInstance()->play(kRunSound);
    startLongRun(RingRun::kChaseAndKeep, mCells.front());
}

void NLRound::showWinOf(int cell)
{
    showWin(NLRoundPlan::rowsOfCell(mResultType, cell, mExtra, NLDataMng::Get()->pays), NLPlaying::Kind[size_t(cell)]);
    endShow(kShowSeconds);
}

void NLRound::showWin(const std::vector<NLWinData>& rows, int soundKind)
{
    // The lotus hums until the winners' fanfare.
    stopSound(mLotusSound);
    Audio::getInstance()->play(NLRoundPlan::winSound(soundKind));
    addChild(new NLWin(rows), kWinZ);
}

// The delay is how long the win stays before the banner comes down and the owner hears of the end.
// It runs on a timer, so stateOfBet cancels the callback too.
void NLRound::endShow(float after)
{
    scheduleOnce("OnCheckScore", after, [this] {
        hideSpecial();
        if (mRoundEnd)
            mRoundEnd();
    });
}

void NLRound::showWinParticle(int cell)
{
    addChild(placed(new AutoRemoveParticle("shark_result.plist"), NLRoundLight::ringPlace(cell)), kParticleZ);
}

void NLRound::lightCurrent()
{
    showWinParticle(mRun.position());
    mLights[size_t(mRun.position())]->setOn(true);
}

void NLRound::reset()
{
    for (NLRoundLight* light : mLights)
        light->setOn(false);
}

void NLRound::showLotus()
{
    hideLotus();
    mLotus = addChild(new NLLotus, kLotusZ);
}

void NLRound::showSpecial()
{
    hideSpecial();
    mBanner = addChild(new NLSpecial(NLPlaying::Special[size_t(mSpecialIndex)], mExtra), kLotusZ);
    // Its digits would show between the banner's title and its number.
    mCountdown->setVisible(false);
}

// With no lotus up this does nothing, so showLotus and the win displays call it without asking.
void NLRound::hideLotus()
{
    if (mLotus)
        mLotus->removeFromParent();
    mLotus = nullptr;
}

void NLRound::hideSpecial()
{
    if (mBanner)
        mBanner->removeFromParent();
    mBanner = nullptr;
    mCountdown->setVisible(true);
}

// Clears the caller's id as well, so that a second call does not stop a sound again by an old id.
void NLRound::stopSound(int& id)
{
    if (id > 0)
        Audio::getInstance()->stop(unsigned(id));
    id = -1;
}

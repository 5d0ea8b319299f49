/*
 * Plays a result on the ring of lamps. stateOfResult() copies the result and starts a run, for
 * specials only after their opening show; update() then moves the light, step() switches the lamps
 * and onResult() picks what follows a stop. A scatter or a train starts further runs until
 * mRunCount has covered its winners, and an all-lamps result fills the ring and then clears it.
 * The paths end in a display of the winners and in onCheckScore(), which tells the owner.
 * stateOfBet() can cut this off at any point, so whatever waits for later must be a timer, an
 * action or the update that it stops.
 */
#include "GameCars/GCRound.h"

#include "Audio.h"
#include "GameCars/GCBG.h"
#include "GameCars/GCCarBig3.h"
#include "GameCars/GCCarBig4.h"
#include "GameCars/GCCarShow.h"
#include "GameCars/GCCarWin.h"
#include "GameCars/GCCarWinAll.h"
#include "GameCars/GCCarWinEx.h"
#include "GameCars/GCCountdown.h"
#include "GameCars/GCDataMng.h"
#include "GameCars/GCRoundLight.h"
#include "GameCars/GCRoundPlan.h"
#include "GameCars/GCWinSpecial.h"
#include "GameCars/GCWinSpecialLit.h"
#include "Part/AutoRemoveParticle.h"
#include "Part/BeginnerGuid.h"
#include "Part/WidgetKit.h"
#include "other/shared/android/Random.h"
#include "velk/Exception.h"

using CarPlaying::kRingSize;

namespace SrcGCRound {
const SpriteInfo spCenter{"image_game_cars_round_round_bg.png", {667, 375}};
/// Where the bet panel opens on a touch: the board inside the ring.
constexpr Rect kOpenBetArea{100, 100, 1134, 550};
/// The open-bet hint stands on the lower board, its arrow pointing up at the board's countdown.
constexpr Vec2 posGuideArrow{667, 440};
constexpr Vec2 posGuideMessage{667, 272};

constexpr float kTailSeconds = 0.08f;
constexpr float kFollowUpScale = 0.15f;
constexpr float kFlySeconds = 0.5f;
constexpr float kShowSeconds = 5;
/// Seconds from a stop of the light to what follows it: the display of one winner or of all lamps, the next run of a
/// scatter or a train, and the display of their winners.
constexpr float kOneWinnerDelay = 1.5f;
constexpr float kAllLampsDelay = 1;
constexpr float kScatterNextDelay = 2;
constexpr float kTrainNextDelay = 1;
constexpr float kManyWinnersDelay = 2;
} // namespace SrcGCRound

namespace {

enum ZOrder { kBackgroundZ, kCenterZ, kLampZ, kParticleZ, kCarZ, kBadgeZ, kShowZ, kGuideZ = 100 };

} // namespace

GCRound::GCRound(std::function<void()> onOpenBet, std::function<void()> onRoundEnd,
                 std::function<void(bool)> onShowCorner)
    : mRun(GCRoundPlan::kRun), mOnRoundEnd(std::move(onRoundEnd)), mOnShowCorner(std::move(onShowCorner))
{
    using namespace SrcGCRound;
    mBG = addChild(new GCBG, kBackgroundZ);
    mCenter = addChild(LoadSprite(spCenter), kCenterZ);
    // Over the board, which has a well for it.
    addChild(new GCCountdown(0, GCCountdown::kOnWheel, onOpenBet), kCenterZ);
    // Lamps are added in ring order, so an index into mLights is a ring position; the code below
    // relies on this throughout.
    for (int position = 0; position < kRingSize; ++position)
        mLights.push_back(addChild(new GCRoundLight(position), kLampZ));

    // The hint is held by a weak reference and can be null, so later uses test it first.
    if ((mGuide = BeginnerGuid::showOnce(this, GuidSetting::WhereOpenBet, posGuideMessage, posGuideArrow)))
        mGuide->setZOrder(kGuideZ);

    mLoadedModels = GCCarShow::preload();

    // The capture moves onOpenBet away, so the countdown above has to be given the function before
    // this point.
    AddOneByOneTouch(this, true, [this, onOpenBet = std::move(onOpenBet)](const Touch& touch) {
        if (kOpenBetArea.contains(toLocal(touch.location))) {
            Audio::getInstance()->play("sound_press_1.mp3");
            if (onOpenBet)
                onOpenBet();
        }
        return true;
    });
}

void GCRound::stateOfBet()
{
    if (mBG->type() != GCBG::kCalm)
        mBG->setType(GCBG::kCalm);
    // The run, the waiting timers and the actions stop before the lamps are reset. Otherwise a
    // timer such as "OnWin" could still fire and open a winners' display during betting.
    stopUpdate();
    cancelAllTimers();
    stopAllActions();
    stopRunSound();
    for (GCRoundLight* lamp : mLights)
        lamp->reset();

    // A show that is cut off leaves nothing behind on the wheel.
    if (mWinSpecial)
        mWinSpecial->removeFromParent();
    mWinSpecial = nullptr;
    _hideWinSpecial();
    // Also brings back the centre board and the corner buttons, which a show that was cut off may
    // have left hidden.
    _hideLights();
    if (mGuide)
        mGuide->setVisible(true);
}

int GCRound::_getSpecialWinIdx() const
{
    // The index depends on the first winner's car as well as on kind and value. A negative index
    // means that there is no special.
    return GCRoundPlan::specialIndex(mResultKind, mResultValue, CarPlaying::CarKind[size_t(firstPosition())]);
}

void GCRound::stateOfResult()
{
    const CarPlaying::Result& result = GCDataMng::Get()->result;
    // The model takes only results that the ring can show; this one guards the wheel by itself too.
    if (!CarPlaying::isValid(result))
        return;
    // The show runs over many seconds and reads these copies, so its stops and winners stay the
    // same even if the model's result changes meanwhile.
    mPositions.assign(result.positions.begin(), result.positions.end());
    mResultKind = result.kind;
    mResultValue = result.value;
    // The hint makes way for the show, and is back for the next round's betting until the player answers it.
    if (mGuide)
        mGuide->setVisible(false);

    if (mResultKind == CarPlaying::kSingle && mResultValue == 0) {
        mSpecialIdx = -1;
        mRunSoundId = Audio::getInstance()->play("sound_cars_bcbm_run.mp3");
        runWin();
        return;
    }
    mSpecialIdx = _getSpecialWinIdx();
    mRunSoundId = Audio::getInstance()->play("sound_cars_bcbm_start.mp3");
    if (mSpecialIdx < 0)
        return;

    // For index 5 the count is the number of listed positions, so three stops give 3; for the
    // other specials it is the result's value.
    const int count = mSpecialIdx == 5 ? int(mPositions.size()) : mResultValue;
    mWinSpecial = addChild(new GCWinSpecial(mSpecialIdx, count,
                                            [this, count] {
                                                // The opening show is over, so stateOfBet() must no
                                                // longer find it here. The lit badge takes its
                                                // place, and the result's kind chooses the run.
                                                mWinSpecial = nullptr;
                                                mRunSoundId = Audio::getInstance()->play("sound_cars_bcbm_run.mp3");
                                                _showWinSpecial(count);
                                                switch (mResultKind) {
                                                case CarPlaying::kAllAtValue:
                                                case CarPlaying::kAllAtPay: runWinAll(); break;
                                                case CarPlaying::kScatter: runWinExtra(); break;
                                                case CarPlaying::kTrain: runWinTrain(); break;
                                                default: runWin(); break;
                                                }
                                            }),
                           kShowZ);
    Audio::getInstance()->play(GCRoundPlan::specialSound(mSpecialIdx));
}

void GCRound::startRun(LightMode mode, float speedScale, int target, int steps, bool forward)
{
    // sStopProfile is read here, so callers set it before the call. The steps must bring the light
    // exactly to the target, or update() throws at the end of the run.
    mRun.start(mode, speedScale, target, steps, sStopProfile, forward);
    startUpdate();
}

void GCRound::runWin()
{
    mRunCount = 0;
    sStopProfile = LightRun::drawStopProfile(*Zorv::GetRandom());
    // The run begins where the light last stopped, so the number of steps is worked out from that
    // position to the first winner.
    startRun(kRun, 1, firstPosition(), GCRoundPlan::kRun.firstRunSteps(mRun.position(), firstPosition()));
}

void GCRound::runWinExtra()
{
    runWin();
    // runWin() has only set the run up; no lamp is touched before the next update(), so the
    // changed mode holds for the whole run and the last lamp stays lit.
    mRun.setMode(kMark);
}

void GCRound::runWinTrain()
{
    runWin();
    mRun.setMode(kMark);
}

void GCRound::runWinAll()
{
    // Starting at 0 with 0 as the target, the kRingSize steps make one full round and touch each
    // lamp once.
    mRun.setPosition(0);
    mRunCount = 0;
    sStopProfile = 0;
    startRun(kFill, SrcGCRound::kFollowUpScale, 0, kRingSize);
}

void GCRound::update(float seconds)
{
    if (!mRun.advance(seconds,
                      [this](int position, int stepsLeft, float step) { this->step(position, stepsLeft, step); }))
        return;
    if (mRun.position() != mRun.target())
        throw velk::Exception("error");
    // Must come before onResult(), which can start the next run at once, as after the fill;
    // stopping afterwards would halt that new run.
    stopUpdate();
    onResult();
}

void GCRound::step(int position, int stepsLeft, float seconds)
{
    const bool allLights = mResultKind == CarPlaying::kAllAtValue || mResultKind == CarPlaying::kAllAtPay;
    // With 16 steps left the motor gives way to the ending sound, then each of the steps with 15
    // to 1 left ticks and the last has a sound of its own. All-lamps runs keep the motor going at
    // 16.
    if (stepsLeft == 16 && !allLights) {
        stopRunSound();
        Audio::getInstance()->play("sound_cars_bcbm_end.mp3");
    } else if (stepsLeft >= 1 && stepsLeft <= 15) {
        Audio::getInstance()->play("sound_shark_run_stop.mp3");
    } else if (stepsLeft == 0) {
        Audio::getInstance()->play("sound_shark_stoping2.mp3");
    }

    GCRoundLight& lamp = *mLights[size_t(position)];
    const bool last = stepsLeft == 0;
    switch (mRun.mode()) {
    case kFill: lamp.setOn(true); break;
    case kClear: lamp.setOn(false); break;
    case kMark:
        // Only the last step of a mark run keeps its lamp on; the earlier ones fall through and
        // light lamps as a plain chase does.
        if (last) {
            lamp.setOn(true);
            break;
        }
        [[fallthrough]];
    // With 20 steps left a lamp gets 0.08 s, with 5 left the length of the step itself.
    default:
        // The fast light leaves a short tail; the slow one lights each lamp for exactly its step.
        lamp.act(last ? 0 : stepsLeft <= 7 ? seconds : SrcGCRound::kTailSeconds);
        break;
    }
}

void GCRound::onResult()
{
    if (!mPositions.empty()) {
        // Car kinds 0 and 1 get the small cars' background, the rest the big cars'. A scatter or a
        // train comes here at each stop, but the first position decides, so the background does
        // not change between stops.
        const int firstCar = CarPlaying::CarKind[size_t(firstPosition())];
        const int type = firstCar <= 1 ? GCBG::kSmallCars : GCBG::kBigCars;
        if (mBG->type() != type)
            mBG->setType(type);
    }

    switch (mResultKind) {
    case CarPlaying::kSingle:
    case CarPlaying::kOneCar:
    case CarPlaying::kOneColor:
        _showWinParticle(firstPosition());
        if (mResultKind == CarPlaying::kSingle)
            Audio::getInstance()->play(GCRoundPlan::positionSound(firstPosition()));
        scheduleOnce("OnWin", SrcGCRound::kOneWinnerDelay, [this] { onWin(); });
        break;
    case CarPlaying::kAllAtValue:
    case CarPlaying::kAllAtPay: onAllLightsRunEnd(); break;
    case CarPlaying::kScatter: onScatterStop(); break;
    case CarPlaying::kTrain: onTrainStop(); break;
    default: break;
    }
}

void GCRound::onAllLightsRunEnd()
{
    // mRunCount tells the two runs apart: 0 after the fill, 1 after the clear. The clear goes
    // backwards for a full round and so ends on the lamp where it began.
    if (mRunCount == 0) {
        mRunCount = 1;
        sStopProfile = 0;
        startRun(kClear, SrcGCRound::kFollowUpScale, mRun.position(), kRingSize, false);
    } else {
        scheduleOnce("OnWinAll", SrcGCRound::kAllLampsDelay, [this] { onWinAll(); });
    }
}

void GCRound::onScatterStop()
{
    const int position = mPositions[size_t(mRunCount)];
    _showWinParticle(position);
    Audio::getInstance()->play(GCRoundPlan::positionSound(position));
    // mRunCount is raised before the test and then names the next winner. With three positions,
    // the stops leave it at 1, 2 and 3, and the third leads to the display.
    if (size_t(++mRunCount) < mPositions.size()) {
        scheduleOnce("OnRunExtraNext", SrcGCRound::kScatterNextDelay, [this] {
            const int target = mPositions[size_t(mRunCount)];
            sStopProfile = 0;
            startRun(kMark, SrcGCRound::kFollowUpScale, target,
                     GCRoundPlan::kRun.nextStopSteps(mRun.position(), target));
        });
    } else {
        scheduleOnce("OnWinExtra", SrcGCRound::kManyWinnersDelay, [this] { onWinMany(); });
    }
}

void GCRound::onTrainStop()
{
    // A train's winners are neighbours, so each further run is a single step; the remainder
    // carries it past the ring's end.
    const int position = (firstPosition() + mRunCount) % kRingSize;
    _showWinParticle(position);
    Audio::getInstance()->play(GCRoundPlan::positionSound(position));
    if (++mRunCount < mResultValue) {
        scheduleOnce("OnRunTrainNext", SrcGCRound::kTrainNextDelay, [this] {
            const int target = (firstPosition() + mRunCount) % kRingSize;
            sStopProfile = 0;
            startRun(kMark, SrcGCRound::kFollowUpScale, target, 1);
        });
    } else {
        scheduleOnce("OnWinTrain", SrcGCRound::kManyWinnersDelay, [this] { onWinMany(); });
    }
}

std::vector<int> GCRound::winningPositions() const
{
    // Just a train is worked out from its length. On 24 lamps a train of 4 from position 22 gives
    // 22, 23, 0 and 1.
    if (mResultKind != CarPlaying::kTrain)
        return mPositions;
    std::vector<int> train;
    for (int i = 0; i < mResultValue; ++i)
        train.push_back((firstPosition() + i) % kRingSize);
    return train;
}

void GCRound::onWin()
{
    _showLights();
    const auto position = size_t(firstPosition());
    mLights[position]->win();
    const int carKind = CarPlaying::CarKind[position];
    const int colour = CarPlaying::ColorNo[position];
    if (mResultKind == CarPlaying::kOneColor) {
        addChild(new GCCarBig4(colour));
    } else if (mResultKind == CarPlaying::kOneCar) {
        addChild(new GCCarBig3(carKind), kCarZ);
    } else {
        // A single with a value shows that value; with 0 it shows the pay that the table holds for
        // the area of the winning position.
        const int shown =
            mResultValue != 0 ? mResultValue : GCDataMng::Get()->payTable[size_t(CarPlaying::areaAt(int(position)))];
        addChild(new GCCarWin(carKind, colour, shown), kCarZ);
    }
    scheduleOnce("OnCheckScore", SrcGCRound::kShowSeconds, [this] { onCheckScore(); });
}

void GCRound::onWinAll()
{
    // For these kinds _showLights() leaves the lamps in their places, so the whole ring can blink.
    _showLights();
    for (GCRoundLight* lamp : mLights)
        lamp->win();
    addChild(new GCCarWinAll(mResultKind == CarPlaying::kAllAtPay));
    scheduleOnce("OnCheckScore", SrcGCRound::kShowSeconds, [this] { onCheckScore(); });
}

void GCRound::onWinMany()
{
    _showLights();
    const std::vector<int> winners = winningPositions();
    for (const int position : winners) {
        GCRoundLight& lamp = *mLights[size_t(position)];
        // The mark runs left the winners lit, so they are switched off before win() takes over.
        lamp.setOn(false);
        lamp.win();
    }
    addChild(new GCCarWinEx(winners));
    scheduleOnce("OnCheckScore", SrcGCRound::kShowSeconds, [this] { onCheckScore(); });
}

void GCRound::onCheckScore()
{
    // The wheel is put back in order before the owner is told, so the callback finds the board and
    // the corner buttons visible and the badge gone.
    _hideLights();
    _hideWinSpecial();
    if (mOnRoundEnd)
        mOnRoundEnd();
}

void GCRound::_showWinParticle(int position)
{
    addChild(placed(new AutoRemoveParticle("shark_result.plist"), GCRoundLight::ringPlace(position)), kParticleZ);
}

void GCRound::_showWinSpecial(int count)
{
    // Removes an earlier badge first, so that the wheel has one at most.
    _hideWinSpecial();
    mWinSpecialLit = addChild(new GCWinSpecialLit(mSpecialIdx, count), kBadgeZ);
}

void GCRound::_hideWinSpecial()
{
    if (mWinSpecialLit)
        mWinSpecialLit->removeFromParent();
    mWinSpecialLit = nullptr;
}

void GCRound::_showLights()
{
    mCenter->setVisible(false);
    // The winners' pays come up where the badge stands.
    if (mWinSpecialLit)
        mWinSpecialLit->setVisible(false);
    if (mOnShowCorner)
        mOnShowCorner(false);
    // Here all lamps are winners, so none flies out. The board and the corners are already hidden
    // by now.
    if (mResultKind == CarPlaying::kAllAtValue || mResultKind == CarPlaying::kAllAtPay)
        return;
    const std::vector<int> winners = winningPositions();
    for (int position = 0; position < kRingSize; ++position) {
        if (std::ranges::find(winners, position) == winners.end())
            mLights[size_t(position)]->run(
                moveTo(SrcGCRound::kFlySeconds, GCRoundLight::spreadPlace(position, std::abs(this->position().x))));
    }
}

void GCRound::_hideLights()
{
    mCenter->setVisible(true);
    if (mOnShowCorner)
        mOnShowCorner(true);
    for (int position = 0; position < kRingSize; ++position) {
        GCRoundLight& lamp = *mLights[size_t(position)];
        // A lamp may still be flying out or blinking; its actions stop first so that they do not
        // work against the move home. Lamps that never left just move to where they already are.
        lamp.stopAllActions();
        lamp.run(moveTo(SrcGCRound::kFlySeconds, GCRoundLight::ringPlace(position)));
    }
}

void GCRound::stopRunSound()
{
    // Only a positive id is stopped. The id then becomes -1, so a second call, as when the wheel
    // leaves after a reset, does nothing.
    if (mRunSoundId > 0)
        Audio::getInstance()->stop(unsigned(mRunSoundId));
    mRunSoundId = -1;
}

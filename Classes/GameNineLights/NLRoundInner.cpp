/*
 * Moves one light round sixteen places, either as an endless idle chase on a timer or as a counted
 * run on frame updates. Both advance mCurrent, so a run cancels the chase first and starts from
 * wherever it had come. run fixes the number of steps, update paces them, and onRunEnd lights the
 * target and calls back after a second.
 */
#include "GameNineLights/NLRoundInner.h"

#include "Audio.h"
#include "GameNineLights/NLRoundInnerLight.h"
#include "Part/WidgetKit.h"
#include "velk/Exception.h"

namespace SrcNLRoundInner {
/// Clockwise from the top.
constexpr Vec2 posLights[NLRoundInner::kLightCount] = {
    {668, 568}, {739, 546}, {801, 507}, {840, 444}, {855, 373}, {840, 301}, {802, 239}, {740, 198},
    {668, 183}, {594, 198}, {532, 239}, {490, 301}, {475, 373}, {490, 444}, {532, 507}, {596, 546},
};
const SpriteInfo spCentre{"image_nine_light.png", {667, 375}};
constexpr float kCentreTurnPerSecond = 60;

/// By special kind.
constexpr const char* kSpecialSounds[] = {
    "sound_nine_lights_s_four.mp3", "sound_cars_win_caijin.mp3",      "sound_cars_win_damanguan.mp3",
    "sound_nine_lights_s_nine.mp3", "sound_nine_lights_s_all.mp3",    "sound_nine_lights_s_big4.mp3",
    "sound_cars_win_kaihuoche.mp3", "sound_cars_win_xiaosanyuan.mp3", "sound_cars_win_dasanyuan.mp3",
};

constexpr float kChaseSeconds = 0.12f;
constexpr float kChaseFade = 0.6f;
constexpr int kRunLaps = 5;
/// The first steps go at the slow pace, the middle ones fast, and the last seven by the table.
constexpr int kSlowSteps = 48;
constexpr float kSlowWait = 0.08f;
constexpr float kFastWait = 0.03f;
constexpr float kFade = 0.2f;
constexpr int kStopSteps = 7;
/// By 7 less the steps left.
constexpr float kStopWaits[kStopSteps] = {0.03f, 0.08f, 0.14f, 0.21f, 0.33f, 0.54f, 0.88f};
constexpr float kStopFades[kStopSteps] = {0.2f, 0.2f, 0.2f, 0.2f, 0.3f, 0.5f, 0.7f};
constexpr int kTickingSteps = 11;
/// The mirror light runs through these steps of a run.
constexpr int kFirstMirrorStep = 16;
constexpr int kLastMirrorStep = 47;
constexpr float kEndDelay = 1;
} // namespace SrcNLRoundInner

using namespace SrcNLRoundInner;

NLRoundInner::NLRoundInner()
{
    for (int i = 0; i < kLightCount; ++i)
        mLights.push_back(addChild(placed(new NLRoundInnerLight(i), posLights[i])));
    addChild(LoadSprite(spCentre))->run(forever(rotateBy(1, kCentreTurnPerSecond)));
}

void NLRoundInner::allOff()
{
    for (NLRoundInnerLight* light : mLights)
        light->setOn(false);
}

void NLRoundInner::wait()
{
    allOff();
    // mCurrent is not reset, so the chase goes on from the light where the last run stopped.
    schedule("OnWait", kChaseSeconds, [this] {
        mCurrent = (mCurrent + 1) % kLightCount;
        mLights[size_t(mCurrent)]->fade(kChaseFade);
    });
}

void NLRoundInner::stateOfResult()
{
    cancelTimer("OnWait");
    allOff();
}

void NLRoundInner::run(int target, std::function<void()> onEnd)
{
    cancelTimer("OnWait");
    allOff();
    mOnEnd = std::move(onEnd);
    mStart = mCurrent;
    mElapsed = 0;
    mStepsDone = 0;
    mTarget = target;
    // Five laps plus the way, which may be negative: from 5 to 3 is 3 - 5 + 80 = 78 steps, and (5
    // + 78) % 16 is 3. For a target of 0 to 15 the count lies between 65 and 95, so the 48 slow
    // steps never meet the last seven.
    mStepsTotal = target - mCurrent + kRunLaps * kLightCount;
    startUpdate();
}

void NLRoundInner::update(float seconds)
{
    // Checked before the next step, so the run ends on the frame after the last one.
    if (mStepsDone == mStepsTotal) {
        if (mCurrent != mTarget)
            throw velk::Exception("error");
        stopUpdate();
        onRunEnd();
        return;
    }
    mElapsed += seconds;
    const int left = mStepsTotal - mStepsDone;
    float wait = kFastWait;
    float fade = kFade;
    if (mStepsDone < kSlowSteps) {
        wait = kSlowWait;
    } else if (left <= kStopSteps) {
        // With 7 steps left the index is 0 and the wait 0.03 s; with 1 left it is 6 and the wait
        // 0.88 s.
        wait = kStopWaits[kStopSteps - left];
        fade = kStopFades[kStopSteps - left];
    }
    if (mElapsed < wait)
        return;
    if (left <= kTickingSteps)
        Audio::getInstance()->play(left == 1 ? "sound_shark_stoping2.mp3" : "sound_shark_run_stop.mp3");

    // One step a frame at most: a long frame does not hurry the stop.
    mElapsed = 0;
    ++mStepsDone;
    mCurrent = (mCurrent + 1) % kLightCount;
    mLights[size_t(mCurrent)]->fade(fade);
    // The mirror of light 3 is 12, whatever the start. Steps 16 to 47 lie within the slow part and
    // make two laps; the second light is left out at the start and opposite it, which is every
    // eighth step.
    const int opposite = (mStart + kLightCount / 2) % kLightCount;
    if (mStepsDone >= kFirstMirrorStep && mStepsDone <= kLastMirrorStep && mCurrent != mStart && mCurrent != opposite)
        mLights[size_t(kLightCount - 1 - mCurrent)]->fade(fade);
}

void NLRoundInner::onRunEnd()
{
    Audio::getInstance()->play(kSpecialSounds[mLights[size_t(mTarget)]->special()]);
    // setOn stops the fade of the last step, which would otherwise hide the light after 0.7 s.
    mLights[size_t(mCurrent)]->setOn(true);
    scheduleOnce("OnEnd", kEndDelay, [this] {
        if (mOnEnd)
            mOnEnd();
    });
}

/// A light on its way round a wheel's ring of lamps, as a `LightRun` paces it: where it stands, where it must stop and
/// what it does to each lamp that it enters. Its wheel calls `advance` each frame while it runs, and treats the lamps
/// in its own way.
#pragma once

#include "GameRound/LightRun.h"

#include <functional>

class RingRun {
public:
    /// What a step does to the lamp that the light enters.
    enum LightMode : int { kChase = 0, kFill = 1, kClear = 2, kChaseAndKeep = 3 };
    /// Told of each step: the lamp that the light has entered, the steps left after it, and the step's seconds.
    using Step = std::function<void(int position, int stepsLeft, float seconds)>;

    explicit RingRun(const LightRun& plan) : mPlan(plan) {}

    void start(LightMode mode, float speedScale, int target, int steps, int stopProfile, bool forward = true);
    /// A slow run at an even pace: every step takes those seconds, and a frame takes one at most, so that a long
    /// frame does not make the light jump.
    void startSteady(LightMode mode, int target, int steps, float stepSeconds, bool forward);
    /// Takes the steps that the seconds allow, and carries the rest over to the next frame. True once the last step
    /// is done: the light should stand on its target then.
    bool advance(float seconds, const Step& step);

    bool isRunning() const { return mStepsDone != mStepsTotal; }
    int position() const { return mPosition; }
    /// Moves the light at once, as a lap that fills the ring from its start does.
    void setPosition(int position) { mPosition = position; }
    int target() const { return mTarget; }
    LightMode mode() const { return mMode; }
    void setMode(LightMode mode) { mMode = mode; }
    const LightRun& plan() const { return mPlan; }

private:
    const LightRun& mPlan;
    LightMode mMode = kChase;
    float mSpeedScale = 1;
    bool mForward = true;
    int mPosition = 0;
    int mTarget = 0;
    float mElapsed = 0;
    int mStepsDone = 0;
    int mStepsTotal = 0;
    int mStopProfile = 0;
    /// 0 for a run that the plan paces.
    float mSteadySeconds = 0;
};

/*
 * Banks the time of each frame and spends it on steps, and the step count alone decides where the
 * light stops. Starting a run clears the bank and the counts but not the position, so the light
 * goes on from where it stands.
 */
#include "GameRound/RingRun.h"

void RingRun::start(LightMode mode, float speedScale, int target, int steps, int stopProfile, bool forward)
{
    mMode = mode;
    mSpeedScale = speedScale;
    mForward = forward;
    mTarget = target;
    mElapsed = 0;
    mStepsDone = 0;
    mStepsTotal = steps;
    mStopProfile = stopProfile;
    mSteadySeconds = 0;
}

void RingRun::startSteady(LightMode mode, int target, int steps, float stepSeconds, bool forward)
{
    start(mode, 1, target, steps, 0, forward);
    // Set after `start`, which resets it to 0 and would hand the run back to the plan's pacing.
    mSteadySeconds = stepSeconds;
}

bool RingRun::advance(float seconds, const Step& step)
{
    mElapsed += seconds;
    while (mStepsDone != mStepsTotal) {
        const int stepsLeft = mStepsTotal - mStepsDone - 1;
        const bool steady = mSteadySeconds > 0;
        const float stepTime =
            steady ? mSteadySeconds : mPlan.stepSeconds(mStepsTotal, stepsLeft, mStopProfile, mSpeedScale);
        if (mElapsed < stepTime)
            return false;
        // With 0.25 seconds banked and steps of 0.1, a planned run takes two steps and keeps 0.05;
        // a steady one takes one and keeps 0.15.
        mElapsed -= stepTime;
        ++mStepsDone;
        mPosition = mPlan.stepFrom(mPosition, mForward);
        step(mPosition, stepsLeft, stepTime);
        // The last step of a steady run is seen done at the next frame, as each of its steps is.
        if (steady)
            return false;
    }
    return true;
}

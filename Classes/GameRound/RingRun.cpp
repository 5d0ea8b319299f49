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
}

bool RingRun::advance(float seconds, const Step& step)
{
    mElapsed += seconds;
    while (mStepsDone != mStepsTotal) {
        const int stepsLeft = mStepsTotal - mStepsDone - 1;
        const float stepTime = mPlan.stepSeconds(mStepsTotal, stepsLeft, mStopProfile, mSpeedScale);
        if (mElapsed < stepTime)
            return false;
        mElapsed -= stepTime;
        ++mStepsDone;
        mPosition = mPlan.stepFrom(mPosition, mForward);
        step(mPosition, stepsLeft, stepTime);
    }
    return true;
}

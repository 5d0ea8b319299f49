/// The inner ring of the nine-lights board: sixteen special lights round a turning centre. While bets are open a light
/// chases round it; after a lotus, a run of five laps and the way to the drawn light stops on it, and a second light
/// runs the other way through the fast middle of the run.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <functional>
#include <vector>

class NLRoundInnerLight;

class NLRoundInner : public velk::MyNode {
public:
    static constexpr int kLightCount = 16;

    NLRoundInner();

    void stateOfBet() { wait(); }
    /// Every light off, then the idle chase.
    void wait();
    /// Stops the chase, every light off.
    void stateOfResult();
    /// Runs to that light, and calls `onEnd` 1 s after it has stopped there.
    void run(int target, std::function<void()> onEnd);
    void reset() { allOff(); }

    int currentLight() const { return mCurrent; }
    const std::vector<NLRoundInnerLight*>& lights() const { return mLights; }

private:
    void update(float seconds) override;
    void onRunEnd();
    void allOff();

    std::vector<NLRoundInnerLight*> mLights;
    int mCurrent = 0;
    int mTarget = 0;
    float mElapsed = 0;
    int mStepsDone = 0;
    int mStepsTotal = 0;
    int mStart = 0;
    std::function<void()> mOnEnd;
};

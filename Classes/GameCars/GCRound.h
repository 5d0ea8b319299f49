/// The car game's wheel: a ring of 24 lamps round a board. At the result a light runs round it many times, slows down
/// and stops where the server drew; specials first play their show, then light the ring in their own way. The winners
/// blink, the other lamps fly out, a 3D display of the winning cars comes up, and 5 s later all returns.
#pragma once

#include "GameRound/RingRun.h"
#include "engine/Ref.h"
#include "velk_engine2dx/BaseNodes.h"

#include <functional>
#include <vector>

namespace engine {
class Sprite;
}
class BeginnerGuid;
class GCBG;
class GCRoundLight;
class GCWinSpecial;
class GCWinSpecialLit;

class GCRound : public velk::MyLayer {
public:
    /// What a step does to the lamp that the light reaches: the car game calls chasing and keeping the last lamp a
    /// mark.
    using LightMode = RingRun::LightMode;
    static constexpr LightMode kRun = RingRun::kChase;
    static constexpr LightMode kFill = RingRun::kFill;
    static constexpr LightMode kClear = RingRun::kClear;
    static constexpr LightMode kMark = RingRun::kChaseAndKeep;
    /// The functions open the bet panel, hear that the round's show has ended, and show or hide the store and crate
    /// buttons.
    GCRound(std::function<void()> onOpenBet, std::function<void()> onRoundEnd, std::function<void(bool)> onShowCorner);

    /// Calm for a betting phase: cuts off whatever the last result still had to show.
    void stateOfBet();
    /// Shows the result that the car game's model holds now.
    void stateOfResult();

    int lightPosition() const { return mRun.position(); }

protected:
    /// The run's motor must not outlast the wheel.
    void onExitStarted() override { stopRunSound(); }

private:
    void update(float seconds) override;
    void step(int position, int stepsLeft, float seconds);
    void startRun(LightMode mode, float speedScale, int target, int steps, bool forward = true);

    int _getSpecialWinIdx() const;
    int firstPosition() const { return mPositions.empty() ? 0 : mPositions.front(); }
    /// The positions that the result lights: its list, or the train from the first.
    std::vector<int> winningPositions() const;

    void runWin();
    void runWinExtra();
    void runWinTrain();
    void runWinAll();
    /// The light has stopped: shows that stop, then runs on to the next one or to the winners' display.
    void onResult();
    /// The fill run lights the ring; the clear run that follows it turns the lamps off again.
    void onAllLightsRunEnd();
    void onScatterStop();
    void onTrainStop();

    void onWin();
    void onWinAll();
    void onWinMany();
    void onCheckScore();

    void _showWinParticle(int position);
    void _showWinSpecial(int count);
    void _hideWinSpecial();
    void _showLights();
    void _hideLights();
    void stopRunSound();

    RingRun mRun;
    int mRunCount = 0;
    std::vector<int> mPositions;
    int mResultKind = 0;
    int mResultValue = 0;
    int mSpecialIdx = -1;
    std::vector<GCRoundLight*> mLights;
    int mRunSoundId = -1;
    engine::WeakRef<GCWinSpecialLit> mWinSpecialLit;
    engine::WeakRef<GCWinSpecial> mWinSpecial;
    GCBG* mBG = nullptr;
    engine::Sprite* mCenter = nullptr;
    engine::WeakRef<BeginnerGuid> mGuide;
    std::function<void()> mOnRoundEnd;
    std::function<void(bool)> mOnShowCorner;
    /// One of each model that the result displays show, held so that its file stays loaded.
    std::vector<engine::Ref<engine::Node>> mLoadedModels;
    /// How long the final slow-down lasts: drawn for each first run, 0 for the runs that follow.
    static inline int sStopProfile = 0;
};

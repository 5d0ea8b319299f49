/// The nine-lights board: the 28-cell light ring with its four lotus cells, the inner ring of specials, a backdrop and
/// the countdown. At the result a light runs four laps and the way to the drawn cell. An animal wins alone; a lotus
/// opens, the inner ring picks the special, its banner comes up and the special plays its second part: one more run,
/// several, a train of cells, or a lap that fills the ring and one that clears it. Each show ends in the win display,
/// and a few seconds later in the round-end callback.
#pragma once

#include "GameNineLights/NLWinData.h"
#include "GameRound/RingRun.h"
#include "engine/Ref.h"
#include "velk_engine2dx/BaseNodes.h"

#include <functional>
#include <vector>

class NLLotus;
class NLRoundInner;
class NLRoundLight;
class NLCountdown;
class NLSpecial;

class NLRound : public velk::MyLayer {
public:
    /// The functions open the bet panel, hear that the round's show has ended, and show or hide the corner buttons;
    /// the board itself never calls the last.
    NLRound(std::function<void()> openBets, std::function<void()> roundEnd, std::function<void(bool)> switchCallback);

    /// Dark for a betting phase: cuts off whatever the last result still had to show.
    void stateOfBet();
    /// Shows the result that the model holds now.
    void stateOfResult();

    int currentCell() const { return mRun.position(); }
    /// The light is on its way round the ring.
    bool isRunning() const { return mRun.isRunning(); }
    int resultType() const { return mResultType; }
    const std::vector<int>& resultCells() const { return mCells; }
    const std::vector<int>& paidCells() const { return mPaidCells; }
    const std::vector<NLRoundLight*>& lights() const { return mLights; }

protected:
    /// The run's motor must not outlast the board.
    void onExitStarted() override;

private:
    void buildTouch(std::function<void()> openBets);

    void update(float seconds) override;
    void step(int cell, int stepsLeft, float seconds);
    void startRun(RingRun::LightMode mode, float speedScale, int target, int steps, bool forward = true);
    void startLongRun(RingRun::LightMode mode, int target);

    void runWinNormal();
    void runSpecial();
    void onResult();
    void onRunNormal();
    void onRunJP();
    void onRunComb();
    /// A special whose light stops once more after the lotus: the jackpot and the combinations.
    void onSecondStop(const char* lotusTimer);
    void onRunMany();
    void onRunSequence();
    void onRunAll();
    void onRunSpecial();
    void onInnerDone();
    /// The run of the next cell of a many-cell result, or the grouped win after the last.
    void onNextOfMany(const char* timer, float pause, std::function<void()> runNext);
    void showGroupedWin();
    /// The winners of a result on one cell, and the end of the show.
    void showWinOf(int cell);
    void showWin(const std::vector<NLWinData>& rows, int soundKind);
    void endShow(float after);

    void showWinParticle(int cell);
    void lightCurrent();
    /// Every cell off.
    void reset();
    /// Put up a new lotus, or the banner of the result's special, in place of the one before; or take it down.
    void showLotus();
    void hideLotus();
    void showSpecial();
    void hideSpecial();
    void stopSound(int& id);

    std::vector<NLRoundLight*> mLights;
    NLRoundInner* mInner = nullptr;
    /// In the middle of the ring, where a special's banner stands over it.
    NLCountdown* mCountdown = nullptr;
    RingRun mRun;
    int mShowPhase = 0;
    /// Where the light stops after the lotus, in order.
    std::vector<int> mCells;
    /// The cells that the result pays: a train's may be fewer than it stops at.
    std::vector<int> mPaidCells;
    int mResultType = 0;
    int mExtra = 0;
    int mLotusCell = 0;
    int mSpecialIndex = 0;
    int mRunSound = -1;
    int mLotusSound = -1;
    std::function<void()> mRoundEnd;
    std::function<void(bool)> mSwitch;
    engine::WeakRef<NLLotus> mLotus;
    engine::WeakRef<NLSpecial> mBanner;
    /// One of each model that the shows use, held so that its file stays loaded.
    std::vector<engine::Ref<engine::Node>> mLoadedModels;
    /// How long the final slow-down lasts: drawn for each long run, 0 for the short ones.
    static inline int sStopProfile = 0;
};

/// The gold shark's board: the ring of 28 lamps round the right two thirds of the screen, the backdrop and the
/// countdown. When the result phase begins, a light runs round the ring to the drawn lamp and shows its species. A
/// round in which a shark lights first plays a forecast, stops on the shark, may show the jackpot, warns with the
/// laser fence, and then runs slowly backwards to the animal. After the last stop it calls the round's end.
#pragma once

#include "GameRound/RingRun.h"
#include "Rules/SharkPlaying.h"
#include "engine/Ref.h"
#include "velk_engine2dx/BaseNodes.h"

#include <functional>
#include <vector>

class BeginnerGuid;
class GSCountdown;
class GSMarryNode;
class SharkBG;

class GSMarryRoundLayer : public velk::MyLayer {
public:
    /// Nine whole turns, of which the fast part takes about 3 s.
    static constexpr LightRun kRun{
        .ringSize = SharkPlaying::kRingSize, .wholeTurns = 9, .fastSeconds = 3, .brakeSeconds = 6};
    static constexpr float kBackStepSeconds = 0.05f;
    static constexpr float kForecastSeconds = 5;
    static constexpr float kWinAfterStop = 0.5f;
    static constexpr float kEndAfterStop = 5;
    static constexpr float kJackpotAfterStop = 2.5f;
    static constexpr float kJackpotSeconds = 5;
    static constexpr float kFenceSeconds = 4;

    /// `openBets` slides the bet panel up: a tap on the board does it too.
    GSMarryRoundLayer(std::function<void()> openBets, std::function<void()> roundEnd);

    /// Betting opens: the board is calm, whatever it was showing.
    void stateOfBet();
    /// Reads the result and starts the forecast or the first run. The open-bet hint makes way for it.
    void stateOfResult();
    /// While the bet panel is up, its countdown stands for the ring's, and the ring's open-bet hint waits for the
    /// panel to go away: until the player answers it, and but for a result's show.
    void setPanelUp(bool up);

    /// The backdrop of the species group of the lamp where the light stops, without the fish.
    void resetBG();
    /// A calm backdrop of the ring's own, with its fish.
    static SharkBG* GetBG();

    int currentLamp() const { return mRun.position(); }
    int targetLamp() const { return mRun.target(); }
    bool isRunning() const { return mRun.isRunning(); }
    const std::vector<GSMarryNode*>& lamps() const { return mLamps; }

private:
    void buildRing();
    void buildCorner(const std::function<void()>& openBets);
    void buildTouch(std::function<void()> openBets);

    void runFirst(int target);
    void runSecond(int target);
    void update(float seconds) override;
    void step(int lamp, int stepsLeft, float seconds);
    void onResult();
    void showWin();
    void stopRunSound();
    /// The figures and pictures of every show, so that none has to load in the middle of one.
    void preload();

    std::function<void()> mRoundEnd;
    SharkBG* mBackground = nullptr;
    GSCountdown* mCountdown = nullptr;
    engine::WeakRef<BeginnerGuid> mGuide;
    std::vector<GSMarryNode*> mLamps;
    std::vector<engine::Ref<engine::Node>> mLoadedModels;
    int mRunSound = 0;
    bool mSecondRunPending = false;
    bool mBackward = false;
    /// The light carries over from round to round: each run starts where the last one stopped.
    RingRun mRun{kRun};
};

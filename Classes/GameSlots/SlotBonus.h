/// The bonus game of both slot machines: a light runs round a ring of 24 pictures while four cards turn inside it,
/// one round for each that the server sent. A round pays for each card that matches the picture under the light, and
/// for cards that match each other; a round on an exit picture costs a life. The game only shows what the server
/// decided and paid: it counts the win up on its own meters and hands back to the board. It takes every touch.
#pragma once

#include "GameSlots/SlotBonusBase.h"
#include "Rules/SlotBonus.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

#include <functional>
#include <memory>

class ActiveNumber;
class SlotCards;
class SlotData;

class SlotBonus : public SlotBonusBase {
public:
    /// The light's steps in a round: a few slow ones, a fast run, and five that slow down onto the stop.
    static constexpr int kRunSteps = 52;

    SlotBonus(const SlotShowLook& look, const SlotData& model, int64_t score, std::function<void()> onEnd,
              std::shared_ptr<SlotCards> cards, int lives, int64_t totalBet);

    /// The rounds that are played: those of the model, less any that name no ring cell or card.
    static std::vector<Slot::BonusResult::Each> playableRounds(const Slot::BonusResult& bonus);

    int litCell() const { return mLit; }
    int lives() const { return mLives; }

protected:
    void onLoadOK() override;
    void onGetCredit() override;
    void update(float seconds) override;

private:
    void buildRing();
    void buildCards();
    void buildMeters();

    void doRun();
    /// One cell on, clockwise on screen.
    void moveNext();
    void moveTo(int cell);
    void _runInner();
    void _stopInner();
    void doStopOut();
    void onResult();
    void _showWinInner();
    void onLinkInnerEnd(float delay);
    void onScoreing(float delay);
    void onLifeChange(float delay);

    std::shared_ptr<SlotCards> mCards;
    int64_t mBet;
    int64_t mTotal;
    int64_t mTotalBet;
    std::vector<Slot::BonusResult::Each> mRounds;
    size_t mNextRound = 0;
    Slot::BonusResult::Each mRound;
    int mLives;
    int64_t mRunningWin = 0;

    std::array<engine::Sprite*, 24> mRing{};
    std::array<engine::Sprite*, 4> mInner{};
    std::array<engine::Sprite*, 4> mInnerBorders{};
    std::array<engine::Sprite*, 8> mLamps{};
    std::array<engine::Sprite*, 3> mLinks{};
    ActiveNumber* mLivesNumber = nullptr;
    ActiveNumber* mScoreNumber = nullptr;
    ActiveNumber* mWinNumber = nullptr;
    ActiveNumber* mBetNumber = nullptr;

    int mLit = 0;
    int mStep = 0;
    float mSpeed = 0;
    float mGathered = 0;
};

class SHBonus : public SlotBonus {
public:
    SHBonus(int64_t score, std::function<void()> onEnd, std::shared_ptr<SlotCards> cards, int lives, int totalBet);
};

class YZMBonus : public SlotBonus {
public:
    YZMBonus(int64_t score, std::function<void()> onEnd, std::shared_ptr<SlotCards> cards, int lives, int totalBet);
};

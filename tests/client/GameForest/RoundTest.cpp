#include "Config/TextMng.h"
#include "GameForest/FPBetButton.h"
#include "GameForest/FPHistory.h"
#include "GameForest/FPMain.h"
#include "GameRound/RoundCountdown.h"
#include "Menu/MenuNotice.h"
#include "Part/RisingScore.h"
#include "client/GameForest/ForestRoomFixture.h"

using namespace testing;

namespace {

/// Past the stage's show of a result, which calls the layer back when it ends: the layer sees the result phase in the
/// second after it has begun, and the stage spins two seconds later.
constexpr float kStageShown = 1 + 2 + 25.8f + 0.5f;

class ForestRound : public ForestRoomFixture {
protected:
    void tapArea(int area)
    {
        for (FPBetButton* button : shown<FPBetButton>())
            if (button->area == area)
                return tap(button->areaButton->worldBox().centre());
        ADD_FAILURE() << "no area " << area << " on the screen";
    }

    static size_t panelHistoryLength()
    {
        for (FPHistory* strip : shown<FPHistory>())
            if (strip->layout().capacity == 15)
                return strip->items().size();
        return 0;
    }

    static bool sounds(const std::string& file) { return std::ranges::count(SceneFixture::sounds(), file) > 0; }
};

TEST_F(ForestRound, BetsWaitForTheLampsAndThePaysAndThenTheLastTwentySeconds)
{
    enter();
    wait(0.5f);
    ASSERT_GT(mModel.getRestTime(), RoundCountdown::kLongestShown);
    tapArea(5);
    EXPECT_TRUE(sounds("sound_shark_time.mp3"));
    EXPECT_THAT(mModel.myBets, Each(0));

    wait(float(FPPlaying::kRoundTimes.betting - RoundCountdown::kLongestShown));
    tapArea(5);
    EXPECT_EQ(mModel.myBets[5], mModel.getCurrentBet());
    EXPECT_TRUE(sounds("sound_shark_bet.mp3"));
}

TEST_F(ForestRound, ARoundThatTheModelCouldNotEvaluateShowsNothingAndAddsNoIcon)
{
    FPMain* main = betOnEveryArea();
    // Its opening was lost: the lamps and pays that the result would be read against are not this round's.
    mModel.roundBegun = false;
    const size_t icons = panelHistoryLength();
    showResult(FPPlaying::kNormal, 0, 0);
    ASSERT_FALSE(mModel.evaluated);

    wait(kStageShown + 5);
    EXPECT_EQ(panelHistoryLength(), icons);
    EXPECT_THAT(shown<RisingScore>(), IsEmpty());
    EXPECT_FALSE(main->isScheduled("EndTurn"));
}

TEST_F(ForestRound, AnEvaluatedRoundAddsItsIconOnceAndItsTurnEndsWithIt)
{
    FPMain* main = betOnEveryArea();
    const size_t icons = panelHistoryLength();
    showResult(FPPlaying::kDouble, 0, 0);
    wait(kStageShown);
    EXPECT_EQ(panelHistoryLength(), icons + 1);
    EXPECT_TRUE(main->isScheduled("EndTurn"));

    // The next round comes before the show is done: what is left of it goes with its round.
    openRound();
    wait(1.1f);
    EXPECT_FALSE(main->isScheduled("EndTurn"));
    for (const char* timer : {"UpdateUserWin", "ShowWinPrize", "ShowBigWin"})
        EXPECT_FALSE(main->isScheduled(timer)) << timer;
    EXPECT_EQ(panelHistoryLength(), icons + 1);
}

TEST_F(ForestRound, LeavingOnceBettingHasClosedSaysThatTheRoundGoesOn)
{
    FPMain* main = enter();
    main->onLeave();
    EXPECT_THAT(shown<MenuNotice>(), IsEmpty());

    mModel.stateToWait(FPPlaying::kRoundTimes.closed);
    main->onLeave();
    wait(0.1f);
    EXPECT_TRUE(showsText(TextMng::get("LeaveGameBettedTips")));
}

} // namespace

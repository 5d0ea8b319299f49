#include "GameCars/GCBetLayer.h"
#include "Part/ActiveNumber.h"
#include "Part/CoinFly.h"
#include "Part/GlowNumber.h"
#include "client/GameRound/CarRoomFixture.h"

using namespace engine;
using namespace testing;

namespace {

class BetPanelTest : public CarRoomFixture {
protected:
    static constexpr Vec2 kTopStrip{700, 600};

    std::vector<size_t> piles() const
    {
        std::vector<size_t> heights;
        for (const GSBetedInfoNode* stack : panel.mStacks)
            heights.push_back(stack->pileHeight());
        return heights;
    }

    std::vector<int> lit() const
    {
        std::vector<int> areas;
        for (const AreaButton* button : panel.mButtons)
            if (!button->greyCover->isVisible())
                areas.push_back(button->area);
        return areas;
    }

    std::string skinOf(int area) const
    {
        return static_cast<Sprite*>(panel.mButtons[area]->areaButton->normalImage())->frame().texture->name();
    }

    void tapArea(int area) { tap(panel.mButtons[area]->areaButton->worldBox().centre()); }

    GCBetLayer& panel = *build(new GCBetLayer(note("hide")));
};

TEST_F(BetPanelTest, StacksShowTheirShareOfTheLargestBet)
{
    const struct {
        Rules::AreaAmounts all;
        Rules::AreaAmounts mine;
        std::vector<size_t> piles;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 25}, {}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15}},
        {{1000, 500}, {}, {31, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 40}, {0, 0, 0, 0, 0, 24, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        mModel.allBets = c.all;
        mModel.myBets = c.mine;
        const int64_t total = panel.onTotalBetChange(true, false);
        EXPECT_THAT(piles(), ElementsAreArray(c.piles));
        EXPECT_EQ(total, Rules::sum32(c.all) + Rules::sum32(c.mine));
    }

    mModel.allWins = {0, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100};
    panel.updateTotalWin();
    EXPECT_THAT(piles(), ElementsAre(0, 28, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9));
}

TEST_F(BetPanelTest, ATapBetsTheChipWhileBettingIsOpen)
{
    panel.stateOfBet();
    EXPECT_FALSE(panel.mBtnClear->isEnabled());
    tapArea(5);
    EXPECT_EQ(mModel.myBets[5], 500);
    EXPECT_TRUE(panel.mBtnClear->isEnabled());
    EXPECT_EQ(mSelf.getScoreShow(), 49'500);
    EXPECT_THAT(sounds(), Contains("sound_shark_bet.mp3"));

    tap(panel.mBtnClear->worldBox().centre());
    EXPECT_EQ(Rules::sum32(mModel.myBets), 0);
    EXPECT_FALSE(panel.mBtnClear->isEnabled());

    closeBetting();
    tapArea(5);
    EXPECT_EQ(mModel.myBets[5], 0);
    EXPECT_THAT(sounds(), Contains("sound_shark_time.mp3"));
}

TEST_F(BetPanelTest, ALongBetWidensItsGround)
{
    AreaButton& button = *panel.mButtons[0];
    mModel.myBets[0] = 1'000'000;
    button.updateBet();
    EXPECT_EQ(button.betNumber->position(), (Vec2{68, -20}));
    EXPECT_GT(button.betBg->scaleX(), 1);
    mModel.myBets[0] = 5;
    button.updateBet();
    EXPECT_EQ(button.betNumber->position(), (Vec2{94, -20}));
    EXPECT_EQ(button.betBg->scaleX(), 1);
}

TEST_F(BetPanelTest, AutoBetAgainStopsWhenTheScoreFallsShort)
{
    mModel.lastBets[2] = 100'000;
    tap(panel.mBtnAuto->worldBox().centre());
    EXPECT_TRUE(panel.mAutoBet);
    panel.stateOfBet();
    EXPECT_FALSE(panel.mAutoBet);
    EXPECT_EQ(Rules::sum32(mModel.myBets), 0);

    mModel.lastBets[2] = 1'000;
    panel._useAutoBet(true);
    panel.stateOfBet();
    EXPECT_TRUE(panel.mAutoBet);
    EXPECT_EQ(mModel.myBets[2], 1'000);
    EXPECT_TRUE(panel.mBtnClear->isEnabled());

    // The new pays blink the areas, and one that the automatic bet filled ends lit.
    panel.updatePayTable();
    wait(1.2f);
    EXPECT_EQ(skinOf(2), "image_gs_bet_bt_on2.png");
    EXPECT_EQ(skinOf(3), "image_gs_bet_bt2.png");
}

TEST_F(BetPanelTest, TheResultLightsItsAreasOneAfterTheOther)
{
    const struct {
        CarPlaying::Result result;
        std::vector<int> areas;
        float seconds;
    } cases[] = {
        // Position 1 is make 2 in red.
        {{.kind = CarPlaying::kOneCar, .positions = {1}}, {2, 6, 10}, 3},
        {{.kind = CarPlaying::kAllAtValue, .value = 20}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 6},
        {{.kind = CarPlaying::kTrain, .positions = {20}, .value = 6}, {0, 3, 4, 7, 10, 11}, 3},
        {{.kind = CarPlaying::kTrain, .positions = {20}, .value = 0}, {}, 0},
    };
    for (const auto& c : cases) {
        mModel.beginBet(0, kBettingSeconds);
        panel.normalAllBet();
        EXPECT_EQ(panel.stateOfResult(), 0);
        showResult(c.result);
        EXPECT_FLOAT_EQ(panel.stateOfResult(), c.seconds);
        EXPECT_THAT(lit(), ElementsAreArray(c.areas));
    }
}

TEST_F(BetPanelTest, APaidWinGlowsThenSettlesTheScore)
{
    tapArea(3);
    mModel.confirmBets();
    closeBetting();
    showResult({.kind = CarPlaying::kSingle, .positions = {0}});
    const int64_t win = mModel.myWins[3];
    ASSERT_GT(win, 0);
    const float lights = panel.stateOfResult();
    wait(lights + 0.1f);
    EXPECT_EQ(panel.mWinNum->value(), uint64_t(win));
    wait(0.8f);
    EXPECT_EQ(mSelf.getScoreShow(), 50'000 - 500 + win);
}

TEST_F(BetPanelTest, TheTopStripHidesAShownPanelOnly)
{
    tap({200, 600});
    tap(kTopStrip);
    EXPECT_THAT(mEvents, ElementsAre("hide"));
    panel.setShowUp(false);
    wait(0.3f);
    EXPECT_EQ(panel.position(), (Vec2{0, -750}));
    tap(kTopStrip);
    EXPECT_THAT(mEvents, ElementsAre("hide"));
}

TEST_F(BetPanelTest, CoinsFlyFromTheListWhileThePanelIsUp)
{
    const auto streamsOfATick = [this] {
        panel.flyCoinFromUserList(true);
        wait(1.02f);
        const std::vector<CoinFlyMulti*> streams = shown<CoinFlyMulti>(panel.mCoins);
        panel.flyCoinFromUserList(false);
        wait(2);
        return streams;
    };

    addPlayer(11, "Ann");
    addPlayer(12, "Ben");
    for (int i = 0; i < 5; ++i) {
        const std::vector<CoinFlyMulti*> streams = streamsOfATick();
        ASSERT_EQ(streams.size(), 1u);
    }

    for (uint32_t uid = 13; uid < 101; ++uid)
        addPlayer(uid, "Guest");
    std::set<size_t> counts;
    for (int i = 0; i < 12; ++i)
        counts.insert(streamsOfATick().size());
    EXPECT_THAT(counts, Each(AllOf(Ge(1u), Le(30u))));
    EXPECT_GT(counts.size(), 1u);

    panel.setShowUp(false);
    EXPECT_THAT(streamsOfATick(), IsEmpty());
}

TEST_F(BetPanelTest, TheChipSwitchGoesRound)
{
    std::vector<int64_t> chips;
    for (int i = 0; i < 3; ++i) {
        tap(panel.mSwitch->worldBox().centre());
        chips.push_back(panel.mSwitch->chipNumber()->value());
    }
    EXPECT_THAT(chips, ElementsAre(1000, 100, 500));
}

} // namespace

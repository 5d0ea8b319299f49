#include "Config/TextMng.h"
#include "GameForest/FPBetButton.h"
#include "GameForest/FPBetLayer.h"
#include "GameForest/FPHistory.h"
#include "GameForest/FPMain.h"
#include "GameRound/RoundCountdown.h"
#include "Menu/MenuNotice.h"
#include "Part/ButtonCrate.h"
#include "Part/CoinFly.h"
#include "Part/RisingScore.h"
#include "Part/ShopButtons.h"
#include "client/GameForest/ForestRoomFixture.h"

using namespace testing;

namespace {

/// Past the stage's show of a result, which calls the layer back when it ends: the layer sees the result phase in the
/// second after it has begun, and the stage spins two seconds later.
constexpr float kStageShown = 1 + 2 + 25.8f + 0.5f;

class ForestRound : public ForestRoomFixture {
protected:
    using ForestRoomFixture::ForestRoomFixture;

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
    // The panel is back to its betting look before the lamps have lit, for a player who brings it up then.
    ASSERT_THAT(shown<FPBetButton>(), SizeIs(Rules::kAreaCount));
    for (FPBetButton* button : shown<FPBetButton>()) {
        EXPECT_FALSE(button->greyCover->isVisible()) << button->area;
        EXPECT_FALSE(button->winSprite->isVisible()) << button->area;
    }
}

TEST_F(ForestRound, TheListShowsTheWinsOnceTheAreasHaveLitAndTheWinHasCounted)
{
    const auto colours = FPPlaying::Client::getColorsType(kSeed);
    const auto lampOf = [&](int colour) { return int(std::ranges::find(colours, colour) - colours.begin()); };
    // Position 2 holds beast 0, position 0 beast 3.
    const struct {
        int kind;
        int colour;
        int position;
        bool wins;
        float seconds;
    } cases[] = {
        {FPPlaying::kOneColor, 1, 2, true, 4 + 1.6f + 0.1f},
        {FPPlaying::kNormal, 0, 2, false, 1 + 0.1f},
        {FPPlaying::kOneBeast, 2, 0, true, 3 + 1.6f + 0.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        FPMain* main = betOnEveryArea();
        if (!c.wins)
            mModel.myBets = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kBetOnEachArea};
        showResult(c.kind, lampOf(c.colour), c.position);
        // The layer ends the round's turn after the stage's show; the list's wins are on their way then.
        waitWhile([main] { return !main->isScheduled("EndTurn"); }, kStageShown + 1);
        ASSERT_TRUE(main->isScheduled("UpdateUserWin"));
        const float seconds = waitWhile([main] { return main->isScheduled("UpdateUserWin"); }, c.seconds + 1);
        EXPECT_NEAR(seconds, c.seconds, 2 * Screen::kFrameSeconds);
    }
}

TEST_F(ForestRound, WhileBettingTheCoinsFromTheListAreThePanelsAlone)
{
    FPMain* main = enter();
    mModel.stateToBeginBet(RoundCountdown::kLongestShown);
    size_t flownByTheLayer = 0;
    size_t flownByThePanel = 0;
    for (int second = 0; second < 5; ++second) {
        wait(1);
        for (engine::Node* child : main->children())
            if (auto* coins = dynamic_cast<CoinShower*>(child))
                flownByTheLayer += shown<CoinFlyMulti>(coins).size();
        flownByThePanel += shown<CoinFlyMulti>(shown<FPBetLayer>().front()).size();
    }
    EXPECT_GT(flownByThePanel, 0u);
    EXPECT_EQ(flownByTheLayer, 0u);
}

TEST_F(ForestRound, TheResultClosesThePanelAlsoForARoundThatItDoesNotShow)
{
    enter();
    mModel.stateToBeginBet(RoundCountdown::kLongestShown);
    wait(1.1f);
    tapArea(5);
    auto* panel = shown<FPBetLayer>().front();
    const auto clear = [panel]() -> engine::ImageItem* {
        for (engine::ImageItem* item : shown<engine::ImageItem>(panel))
            if (static_cast<engine::Sprite*>(item->normalImage())->frame().texture->name() ==
                "image_game_forest_bet_bt_clear.png")
                return item;
        return nullptr;
    };
    ASSERT_TRUE(clear() && clear()->isEnabled());

    // The server never confirms the final bets, so the stage shows nothing of the round.
    mModel.stateToWait(FPPlaying::kRoundTimes.closed);
    wait(1.1f);
    showResult(FPPlaying::kNormal, 0, 2);
    wait(1.1f);
    EXPECT_FALSE(clear()->isEnabled());
    EXPECT_THAT(shown<RoundCountdown>(panel), IsEmpty());
}

TEST_F(ForestRound, TheTallestStacksStandClearOfTheCountdownAndTheCornersThroughBettingAndPayout)
{
    FPMain* main = enter();
    // Tall stacks, and a result that pays all the players' bets on the four areas of one colour.
    mModel.stateToBeginBet(RoundCountdown::kLongestShown);
    mModel.allBets.fill(10'000);
    wait(3);
    EXPECT_EQ(stacksOn(countdownsAndCorners()), 0) << "betting";
    mModel.stateToWait(FPPlaying::kRoundTimes.closed);
    wait(1.1f);
    mModel.confirmBets();
    showResult(FPPlaying::kOneColor, 0, 2);
    int overlaps = 0;
    for (float time = 0; time < float(FPPlaying::kResultSeconds); time += 0.5f) {
        wait(0.5f);
        overlaps += stacksOn(countdownsAndCorners());
    }
    EXPECT_TRUE(main->isRunning());
    EXPECT_EQ(overlaps, 0) << "the result";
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

/// The seconds stand where the player looks for them, clear of the corner's buttons, whether the panel or the stage
/// shows them; on a wide screen too.
class ForestCorner : public ForestRound, public WithParamInterface<float> {
protected:
    ForestCorner() : ForestRound(GetParam()) {}

    /// Where the digits of the countdowns on the screen stand, all in one place, which the corner's buttons leave
    /// uncovered.
    static float countdownClearOfButtons()
    {
        std::vector<float> places;
        for (const RoundCountdown* countdown : shown<RoundCountdown>()) {
            const engine::Rect digits = countdown->label()->worldBox();
            places.push_back(digits.centre().x);
            for (const engine::Node* button : shown<ButtonCrate>())
                EXPECT_FALSE(button->worldBox().intersects(digits)) << "the crate";
            for (const engine::Node* button : shown<ButtonStore>())
                EXPECT_FALSE(button->worldBox().intersects(digits)) << "the store";
        }
        EXPECT_FALSE(places.empty());
        if (places.empty())
            return 0;
        EXPECT_THAT(places, Each(FloatEq(places.front())));
        return places.front();
    }
};

TEST_P(ForestCorner, OneCountdownStandsInTheCornerOfPanelAndStageAlike)
{
    FPMain* main = enter();
    mModel.stateToBeginBet(12);
    wait(1.1f);
    const float onPanel = countdownClearOfButtons();
    main->showBetLayer(false);
    wait(1.5f);
    EXPECT_FLOAT_EQ(countdownClearOfButtons(), onPanel);
}

INSTANTIATE_TEST_SUITE_P(Widths, ForestCorner, Values(kMinDesignWidth, kMaxDesignWidth));

} // namespace

/*
 * Checks that the nine-lights ring, win display, bet panel and history show what the drawn result
 * and the bets call for. The ring and panel tests build a piece, move the shared model through
 * betting, closing and result, and read back cells, labels or stack amounts. A piece is not handed
 * the result but takes it from the model, so runResult() has to come before stateOfResult().
 */
#include "GameNineLights/NLBetButton.h"
#include "GameNineLights/NLBetLayer.h"
#include "GameNineLights/NLHistoryItem.h"
#include "GameNineLights/NLMain.h"
#include "GameNineLights/NLRound.h"
#include "GameNineLights/NLRoundLight.h"
#include "GameNineLights/NLRoundPlan.h"
#include "GameNineLights/NLWin.h"
#include "GameRound/RoundUserListStatus.h"
#include "NoticeLayer.h"
#include "Rules/NLServer.h"
#include "client/GameNineLights/NineLightsRoomFixture.h"

using namespace testing;
using NLPlaying::PlayResult;

namespace {

class NineLightsRing : public NineLightsRoomFixture {
protected:
    // No NLMain is built here to pass the phases on, so stateOfResult() is called by hand. The
    // ring belongs to the scene, and a loop removes it before building the next one.
    NLRound* ringShowing(const PlayResult& result)
    {
        auto* ring = scene().addChild(new NLRound({}, {}, {}));
        mModel.endBet(NLPlaying::kRoundTimes.closed);
        mModel.runResult(result, NLPlaying::Server::resultSeconds(result));
        ring->stateOfResult();
        return ring;
    }
};

TEST_F(NineLightsRing, ATrainStopsOnAnimalsOnlyAndPaysWhatItLights)
{
    // For a train, pos2 is the head and extra the number of cells, and a skipped lotus does not
    // count: four cells from 5 are 5, 6, 8 and 9. With special 1 extra is no length, so 9 still
    // gives cell 12 alone.
    const struct {
        PlayResult result;
        std::vector<int> stops;
        std::vector<int> paid;
    } cases[] = {
        // Over the lotus of cell 7, and from the end of the ring round to its start.
        {{.pos = 7, .special = 6, .pos2 = 5, .extra = 4}, {5, 6, 8, 9}, {5, 6, 8, 9}},
        {{.pos = 0, .special = 14, .pos2 = 27, .extra = 3}, {27, 1, 2}, {27, 1, 2}},
        // A train of no cells pays nothing: the light still goes to its head, which wins nothing.
        {{.pos = 14, .special = 6, .pos2 = 3, .extra = 0}, {3}, {}},
        {{.pos = 21, .special = 1, .pos2 = 12, .extra = 9}, {12}, {12}},
        {{.pos = 5}, {5}, {5}},
    };
    for (const auto& c : cases) {
        NLRound* ring = ringShowing(c.result);
        EXPECT_EQ(ring->resultCells(), c.stops) << c.result.pos2 << " x" << c.result.extra;
        EXPECT_EQ(ring->paidCells(), c.paid) << c.result.pos2 << " x" << c.result.extra;
        ring->removeFromParent();
    }
    // Here extra is a seed, and the ring has to arrive at the same four cells as the rules' own
    // function.
    const PlayResult fourCells{.pos = 0, .special = 8, .extra = 4242};
    EXPECT_EQ(ringShowing(fourCells)->resultCells(), NLPlaying::Client::Get4Sea(fourCells.extra));
}

TEST_F(NineLightsRing, TheFirstRunStopsWhereTheServerDrewAndLightsThatCellAlone)
{
    // Bounds the loop, so a ring that keeps running fails the assertion below instead of hanging
    // the test.
    constexpr float kLongestFirstRun = 15;
    NLRound* ring = ringShowing({.pos = 7, .special = 1, .pos2 = 12, .extra = 3});
    for (float time = 0; time < kLongestFirstRun && ring->isRunning(); time += Screen::kFrameSeconds)
        wait(Screen::kFrameSeconds);
    ASSERT_FALSE(ring->isRunning());
    // The first run ends on the lotus in pos; cell 12, from pos2, must not be lit yet.
    EXPECT_EQ(ring->currentCell(), 7);
    std::vector<int> lit;
    for (NLRoundLight* light : ring->lights()) {
        if (light->overlay()->isVisible() && light->overlay()->opacity() > 0)
            lit.push_back(light->cell());
    }
    EXPECT_THAT(lit, ElementsAre(7));
}

TEST_F(NineLightsRing, TheWinDisplayShowsARowOfMultipliersForEachAnimal)
{
    auto* win = scene().addChild(new NLWin({{0, {8, 5}}, {3, {46}}}));
    std::vector<std::string> texts;
    for (engine::StripLabel* label : shown<engine::StripLabel>(win))
        texts.push_back(label->text());
    EXPECT_THAT(texts, ElementsAre("/8", "/5", "/46"));
    wait(8.1f);
    EXPECT_THAT(shown<NLWin>(), IsEmpty());
}

TEST(NineLightsWinRows, AnAreaDrawnOnBothOfItsCellsShowsTheOnePayThatItGets)
{
    Rules::AreaPays pays{};
    // Each area gets a different pay, so a pay tells its area. Cells 6 and 20 both belong to area
    // 2, whose 12 appears once, after the 16 of area 6. One entry for each cell would give 16, 12,
    // 12.
    for (int area = 0; area < Rules::kAreaCount; ++area)
        pays[size_t(area)] = 10 + area;
    // Cells 6 and 20 are the tiger in yellow, cell 5 the tiger in green, cell 26 the panda in green.
    EXPECT_THAT(NLRoundPlan::rowsOfCells({5, 6, 20, 26}, pays),
                ElementsAre(NLWinData{2, {pays[6], pays[2]}}, NLWinData{0, {pays[4]}}));
}

TEST_F(NineLightsRing, APanelShowsThePaysThatASpecialChanges)
{
    const struct {
        PlayResult result;
        int area;
        std::string times;
    } cases[] = {
        {{.pos = 7, .special = 4, .extra = 6}, 0, "/6"},
        {{.pos = 7, .special = 4, .extra = 6}, 11, "/6"},
        // The jackpot's area shows its pay and the jackpot's times together: area 3 pays 28 in row 0.
        {{.pos = 21, .special = 1, .pos2 = 3, .extra = 10}, 3, "/38"},
        {{.pos = 21, .special = 1, .pos2 = 3, .extra = 10}, 0, "/5"},
    };
    for (const auto& c : cases) {
        mModel.beginBet(0, NLPlaying::kRoundTimes.betting);
        auto* panel = scene().addChild(new NLBetLayer({}));
        // The labels get the round's plain pays first, so the special's pays have to come from
        // stateOfResult().
        for (NLBetButton* button : shown<NLBetButton>(panel))
            button->updateTimes(false);
        mModel.endBet(NLPlaying::kRoundTimes.closed);
        mModel.runResult(c.result, NLPlaying::Server::resultSeconds(c.result));
        panel->stateOfResult();
        for (NLBetButton* button : shown<NLBetButton>(panel)) {
            if (button->area == c.area) {
                EXPECT_EQ(button->timesLabel->text(), c.times) << "area " << c.area;
            }
        }
        panel->removeFromParent();
    }
}

TEST_F(NineLightsRing, TheStacksAndTheListCountThePlayersOwnBetsOnce)
{
    // The server's totals hold the player's bets once they have reached it; before, the player's own show.
    constexpr int64_t kOwn = 500;
    constexpr int64_t kOther = 1000;
    const int kOthersArea = 1;
    const int kUncountedArea = 2;
    mModel.beginBet(0, NLPlaying::kRoundTimes.betting);
    scene().replaceGame(new NLMain, engine::Projection::Perspective);
    // The player's bets are in both arrays, so adding the two would show 1000 on area 0 instead of
    // 500. Area 2 has a total of 0 and must still show the player's own 500, and area 1 shows
    // 1500.
    mModel.myBets.fill(kOwn);
    mModel.allBets.fill(kOwn);
    mModel.allBets[kOthersArea] += kOther;
    mModel.allBets[kUncountedArea] = 0;
    wait(float(NLPlaying::kRoundTimes.betting));
    mModel.endBet(NLPlaying::kRoundTimes.closed);
    wait(1.1f);

    Rules::AreaAmounts stacked{};
    stacked.fill(kOwn);
    stacked[kOthersArea] += kOther;
    const NLBetLayer* panel = shown<NLBetLayer>().at(0);
    for (int area = 0; area < Rules::kAreaCount; ++area)
        EXPECT_EQ(panel->stacks()[area]->amount(), stacked[area]) << "area " << area;
    const int64_t total = Rules::kAreaCount * kOwn + kOther;
    EXPECT_EQ(shown<RoundUserListStatus>().at(0)->totalLine()->text(), "Bets " + std::to_string(total));
}

TEST_F(NineLightsRing, AStackNeverShowsLessThanThePlayersOwnBetOnItWhileTheOthersGrow)
{
    constexpr int64_t kOwn = 500;
    constexpr int64_t kOther = 1000;
    // The player's alone, the player's beside another's, and another's alone.
    const size_t kOwnArea = 0;
    const size_t kSharedArea = 1;
    const size_t kOthersArea = 2;
    mModel.beginBet(0, NLPlaying::kRoundTimes.betting);
    scene().replaceGame(new NLMain, engine::Projection::Perspective);
    mModel.myBets[kOwnArea] = kOwn;
    mModel.myBets[kSharedArea] = kOwn;
    mModel.allBets[kOwnArea] = kOwn;
    mModel.allBets[kSharedArea] = kOwn + kOther;
    mModel.allBets[kOthersArea] = kOther;
    const NLBetLayer& panel = *shown<NLBetLayer>().at(0);
    const auto stack = [&panel](size_t area) { return panel.stacks()[area]->amount(); };

    int64_t others = 0;
    // Both areas hold 1000 from others, so in each second the shared stack less the player's 500
    // must equal the stack that is the others' alone, and that one must not shrink.
    for (int second = 1; second < NLPlaying::kRoundTimes.betting; ++second) {
        wait(1);
        EXPECT_EQ(stack(kOwnArea), kOwn) << second << " s into betting";
        EXPECT_GE(stack(kSharedArea), kOwn) << second << " s into betting";
        EXPECT_EQ(stack(kSharedArea) - kOwn, stack(kOthersArea)) << "the others' share grows alike";
        EXPECT_GE(stack(kOthersArea), others);
        others = stack(kOthersArea);
    }
    // One second before betting ends, the growth must have begun but not finished. After the close
    // the stacks reach the full 500, 1500 and 1000.
    EXPECT_GT(others, 0) << "the others' bets have grown in the last seconds";
    EXPECT_LT(others, kOther);
    mModel.endBet(NLPlaying::kRoundTimes.closed);
    wait(1.1f);
    EXPECT_EQ(stack(kOwnArea), kOwn);
    EXPECT_EQ(stack(kSharedArea), kOwn + kOther);
    EXPECT_EQ(stack(kOthersArea), kOther);
}

TEST(NineLightsHistory, LeavesOutWhatItCannotDraw)
{
    // Special -1 means none and needs an animal's cell: 12 will do, but 7 is a lotus and 28 lies
    // past the last cell, 27. Specials are tried at both ends, with 0 and 8 accepted and -2 and 9
    // refused.
    const struct {
        int special, cell;
        bool shown;
    } cases[] = {{-1, 12, true}, {-1, 7, false}, {-1, 28, false}, {-1, -1, false},
                 {0, 0, true},   {8, 14, true},  {9, 0, false},   {-2, 5, false}};
    for (const auto& c : cases)
        EXPECT_EQ(NLHistoryItem::canShow(c.special, c.cell), c.shown) << c.special << " " << c.cell;
}

TEST_F(NineLightsRing, TheTallestStacksStandClearOfTheCountdownAndTheCornersClearOfTheChat)
{
    // As the lobby has it.
    scene().noticeLayer()->loadChatNode();
    mModel.beginBet(0, NLPlaying::kRoundTimes.betting);
    scene().replaceGame(new NLMain, engine::Projection::Perspective);
    mModel.allBets.fill(10'000);
    // The stacks grow towards the end of betting.
    wait(float(NLPlaying::kRoundTimes.betting) - 2);
    EXPECT_EQ(stacksOn(countdownsAndCorners()), 0);

    // Down, the panel leaves the wheel's corners to show, beside the chat button.
    static_cast<NLMain*>(scene().gameLayer())->showBetLayer(false);
    wait(1.5f);
    // Makes sure that a corner piece is on show, as the overlap count below would also be 0
    // without one.
    EXPECT_THAT(shown<ButtonStore>(), SizeIs(1));
    EXPECT_EQ(cornersOnTheChat(), 0);
}

TEST_F(NineLightsRing, TwoTapsOnAStackOverTheStoreOrTheCrateOpenNeither)
{
    mModel.beginBet(0, NLPlaying::kRoundTimes.betting);
    scene().replaceGame(new NLMain, engine::Projection::Perspective);
    // Two slides are expected, one over the store and one over the crate.
    EXPECT_EQ(slidesFromTheCornersOpeningNothing(*static_cast<NLMain*>(scene().gameLayer())), 2);
}

} // namespace

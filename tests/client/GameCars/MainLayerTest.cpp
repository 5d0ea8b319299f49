/*
 * Runs the whole car table layer in a scene against a fake server and checks what the player sees
 * and which requests go out. The tests move the room's model through betting, closing and result,
 * let time pass with wait(), and then look at shown texts, nodes and the server's list of
 * requests. State set on the model or room before enter() is what a player finds on coming in;
 * state set afterwards is what the running layer has to notice by itself. The cases cover idle
 * rounds, leaving, late entry, prizes, results that cannot be shown, coin streams and the layout
 * of the panel.
 */
#include "Config/TextMng.h"
#include "Data/GameMng.h"
#include "GameCars/GCMain.h"
#include "GameRound/CoinShower.h"
#include "Menu/MenuTips.h"
#include "NoticeLayer.h"
#include "Part/BigWinLayer.h"
#include "Part/CoinFly.h"
#include "Part/GuidSetting.h"
#include "Part/WinPrize.h"
#include "Protocol/CarMessages.h"
#include "Protocol/CasinoMessages.h"
#include "Requests/Send.h"
#include "client/GameRound/CarRoomFixture.h"

using namespace testing;

namespace {

class MainLayerTest : public CarRoomFixture {
protected:
    MainLayerTest()
    {
        // Without a top score nobody outgrows the room, so the question to move on stays away
        // unless a test sets a limit before enter().
        mHub.games().getCarsGame()->rooms[0].maxScore = CRoomBase::kNoMaxScore;
        for (auto where : {GuidSetting::WhereOpenBet, GuidSetting::WhereCloseBet})
            GuidSetting::Get()->close(where);
    }

    void enter()
    {
        // A new layer each time, so a test may enter repeatedly; the short wait gives it its first
        // frames before anything is looked at.
        scene().replaceGame(new GCMain, engine::Projection::Perspective);
        wait(0.2f);
    }

    /// Betting closes, a result shows for a moment, and the next round opens.
    void playRound(int64_t bet = 0)
    {
        // The bet goes straight into area 0 of the model, with no touch and no limit check. The
        // default of 0 makes the round an idle one. Each wait is a little longer than whole
        // seconds, so that the layer's once-a-second work runs between two phases, and the bets
        // are confirmed before the result comes.
        mModel.myBets[0] = bet;
        closeBetting();
        wait(1.1f);
        mModel.confirmBets();
        showResult({CarPlaying::kSingle, {5}, 0});
        wait(2.1f);
        mModel.beginBet(0, kBettingSeconds);
        wait(1.1f);
    }

    // Counts the requests without taking them out, so once the layer has asked, this stays true
    // for the rest of the test.
    bool asksToLeave() { return std::ranges::count(mServer.requestIds(), req_leave_casino::kId) > 0; }

    static bool showsKey(const char* key) { return showsText(TextMng::get(key)); }
};

TEST_F(MainLayerTest, SixRoundsWithoutABetSendThePlayerToTheLobbyAndFiveDoNot)
{
    enter();
    // Five idle rounds are still allowed; the sixth, played below, is the one that sends the
    // request.
    for (int round = 0; round < 5; ++round)
        playRound();
    EXPECT_FALSE(showsKey("LongTimeNoBetAndBackToHome"));
    EXPECT_FALSE(asksToLeave());

    playRound();
    EXPECT_TRUE(asksToLeave());
}

TEST_F(MainLayerTest, TheTipOfAnIdlePlayerSentAwayWaitsForTheWayBackAndStandsOverTheLobbysOffers)
{
    enter();
    // The loop includes kMostIdleRounds itself and so plays one round more than the player may sit
    // out.
    for (int round = 0; round <= GCMain::kMostIdleRounds; ++round)
        playRound();
    ASSERT_TRUE(asksToLeave());
    EXPECT_FALSE(showsKey("LongTimeNoBetAndBackToHome")) << "under the spinner";

    res_leave_casino reply;
    reply.result = kResultOk;
    // The reply is what brings the lobby back. The offer is opened before any further frame runs,
    // so the tip has to arrive after it to end up on top.
    mServer.deliver(reply);
    // As the lobby opens its own dialogs as it comes in.
    MenuTips::ShowTips("An offer");
    wait(0.3f);
    const Texts texts = shownTexts();
    const auto tip = std::ranges::find(texts, TextMng::get("LongTimeNoBetAndBackToHome"));
    ASSERT_NE(tip, texts.end());
    // The position in the list stands for the drawing order, and a later text covers an earlier
    // one. Were the offer missing, find() would return the end, which is not before the tip, so
    // the check would fail then too.
    EXPECT_LT(std::ranges::find(texts, "An offer"), tip) << "drawn first";
}

TEST_F(MainLayerTest, ABetStartsTheCountOfIdleRoundsAgain)
{
    enter();
    for (int round = 0; round < 5; ++round)
        playRound();
    // Eleven rounds in all, ten of them idle. Without the reset the first idle round after the bet
    // would be the sixth and would send the player out; with it the count ends at 5, the bet round
    // adding nothing.
    playRound(100);
    for (int round = 0; round < 5; ++round)
        playRound();
    EXPECT_FALSE(asksToLeave());
    EXPECT_EQ(static_cast<GCMain*>(scene().gameLayer())->idleRounds(), 5);
}

TEST_F(MainLayerTest, APlayerWhoOutgrewTheRoomIsAskedToMoveOn)
{
    // Has to be set before entering, because the question is expected within the first moments of
    // the layer.
    mHub.games().getCarsGame()->rooms[0].maxScore = 40'000;
    enter();
    EXPECT_TRUE(showsKey("TooManyScore"));
    EXPECT_FALSE(asksToLeave());
    // Nothing is sent until the player answers; the request follows the tap.
    tapText(TextMng::get("Okay"));
    wait(0.5f);
    EXPECT_TRUE(asksToLeave());
}

TEST_F(MainLayerTest, ALateEntryWatchesUnderANoticeThatClosesEvenWithNoTimeLeft)
{
    closeBetting();
    // The result phase is already running with 0 seconds left when the layer comes up, the
    // shortest time a late entry can meet. The notice must still appear and still go away by
    // itself.
    mModel.runResult({CarPlaying::kSingle, {5}, 0}, 0);
    enter();
    auto* main = static_cast<GCMain*>(scene().gameLayer());
    EXPECT_TRUE(showsKey("OutAwardsAndWaitForNext"));
    EXPECT_FALSE(main->isMidJoin());
    wait(4);
    EXPECT_FALSE(showsKey("OutAwardsAndWaitForNext"));
}

TEST_F(MainLayerTest, ALateEntrySeesTheRoundsPaysBeforeItsFirstBettingPhase)
{
    closeBetting();
    // The pays are in the model before the layer exists, so the layer has to read them on entry
    // instead of waiting for the next betting phase to bring them.
    mModel.takePays(1);
    enter();
    for (const char* pay : {"/5", "/15", "/31", "/40"})
        EXPECT_TRUE(showsText(pay)) << pay;
}

TEST_F(MainLayerTest, APrizeForOneOfTheSixBestWinnersComesBeforeTheBigWin)
{
    // Position 0 pays area 3 twenty-eight times: 2,800 for a bet of 100 is a big win, and nothing for no bet.
    const struct {
        // Every other player wins close to 100,000, far above the own 2,800, so this number fixes
        // the own rank: 5 ahead makes the sixth place, which still earns the prize, and 6 ahead
        // the seventh, which does not.
        int othersAhead;
        int64_t bet;
        bool prize;
        bool bigWin;
        float prizeToBigWin;
    } cases[] = {
        {0, 100, true, true, 3.7f}, {5, 100, true, true, 3.7f}, {6, 100, false, true, 0}, {0, 0, false, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.othersAhead << " ahead, bet " << c.bet);
        // The cases share one scene and one model, so the players of the previous case have to go
        // or they would shift the rank.
        mModel.removeAllUsers();
        for (int other = 0; other < c.othersAhead; ++other)
            addPlayer(uint32_t(2000 + other), "Other", 0, 100'000 - other);
        addPlayer(kSelfUid, "Self", c.bet, c.bet * 28);
        mModel.beginBet(0, kBettingSeconds);
        enter();
        mModel.myBets[3] = c.bet;
        closeBetting();
        wait(1.1f);
        mModel.confirmBets();
        showResult({CarPlaying::kSingle, {0}, 0});

        constexpr float kFrame = Screen::kFrameSeconds;
        std::optional<float> prizeAt;
        std::optional<float> bigWinAt;
        // Looks after every frame and keeps the first time each layer is seen. Both times are
        // taken the same way, so the offset of one frame cancels out in their difference; the
        // tolerance of two frames leaves room for rounding.
        for (float seconds = 0; seconds < kResultSeconds; seconds += kFrame) {
            wait(kFrame);
            if (!prizeAt && !shown<WinPrize>().empty())
                prizeAt = seconds;
            if (!bigWinAt && !shown<BigWinLayer>().empty())
                bigWinAt = seconds;
        }
        EXPECT_EQ(prizeAt.has_value(), c.prize);
        EXPECT_EQ(bigWinAt.has_value(), c.bigWin);
        // The gap is compared only when both came, so the 0 in the rows without a prize is never
        // used.
        if (prizeAt && bigWinAt) {
            EXPECT_NEAR(*bigWinAt - *prizeAt, c.prizeToBigWin, 2 * kFrame);
        }
    }
}

TEST_F(MainLayerTest, AResultOffTheRingEndsTheRoundUnshownAndTheNextRoundTakesBets)
{
    enter();
    const auto syncs = [this] { return std::ranges::count(mServer.requestIds(), req_benz_bmw_bets::kId); };
    // Leaves a real bet on area 0, so the later check for a sum of 0 shows that it was cleared.
    ASSERT_EQ(mModel.betAt_(0), BetBook::kPlaced);
    closeBetting();
    wait(1.1f);
    mModel.confirmBets();
    // Ring positions run from 0 to kRingSize - 1, so kRingSize is the first one that is off the
    // ring. It comes in as a server message, through the same path as a real status.
    mServer.deliver(Requests::make<ntf_benz_bmw_status>(kPhaseResult, kResultSeconds, 0, CarPlaying::kSingle,
                                                        std::vector<uint32_t>{CarPlaying::kRingSize}, 0));
    wait(4);
    EXPECT_EQ(mModel.state, BetBook::kResult);
    EXPECT_EQ(Rules::sum32(mModel.myBets), 0) << "the bets of a round without a result stand confirmed by nobody";
    EXPECT_THAT(sounds(), Not(Contains(HasSubstr("bcbm")))) << "the wheel does not run";

    const auto sent = syncs();
    mModel.beginBet(0, kBettingSeconds);
    wait(1.1f);
    EXPECT_GT(syncs(), sent) << "the next round opens, and sends its bets";
    EXPECT_EQ(mModel.betAt_(3), BetBook::kPlaced);
    // The count is read again after the new bet and the score change, so the request expected in
    // the next second is one that followed them.
    GameScene::notify(&GameLayerBase::onSelfScoreChange);
    const auto opened = syncs();
    wait(1);
    EXPECT_GT(syncs(), opened);
}

TEST_F(MainLayerTest, ComingBackFromTheBackgroundLeavesTheRoom)
{
    enter();
    GameScene::notify(&GameLayerBase::onResume);
    wait(0.5f);
    EXPECT_TRUE(asksToLeave());
}

TEST_F(MainLayerTest, CoinsFlyOntoTheRowEachSecondOfBettingWhileThePanelIsUp)
{
    addPlayer(11, "Ann");
    addPlayer(12, "Ben");
    enter();
    auto* main = static_cast<GCMain*>(scene().gameLayer());
    // Picks the shower whose direct parent is the layer and counts the streams below it; with no
    // such shower the count is 0.
    const auto rowStreams = [main] {
        // The panel has coins of its own; the row's are the layer's.
        const auto showers = shown<CoinShower>(main);
        const auto row = std::ranges::find(showers, main, &engine::Node::parent);
        return row == showers.end() ? size_t{0} : shown<CoinFlyMulti>(*row).size();
    };

    wait(1);
    EXPECT_EQ(rowStreams(), 1u) << "two players send one stream a second";
    main->showBetLayer(false);
    // Long enough for streams already in the air to end, so a count of 0 means that no new ones
    // were started.
    wait(3);
    EXPECT_EQ(rowStreams(), 0u);
    main->showBetLayer(true);
    wait(1);
    EXPECT_EQ(rowStreams(), 1u);
    closeBetting();
    wait(3);
    EXPECT_EQ(rowStreams(), 0u);
}

TEST_F(MainLayerTest, TheTallestStacksStandClearOfTheCountdownAndTheCornersClearOfTheChat)
{
    // As the lobby has it.
    scene().noticeLayer()->loadChatNode();
    enter();
    // Large bets on every area build the tallest stacks, the worst case for overlapping the
    // countdown and the corners.
    mModel.allBets.fill(10'000);
    wait(3);
    EXPECT_EQ(stacksOn(countdownsAndCorners()), 0);

    // Down, the panel leaves the wheel's corners to show, beside the chat button.
    static_cast<GCMain*>(scene().gameLayer())->showBetLayer(false);
    wait(1.5f);
    // Proves that the corners are on show; otherwise the overlap count of 0 below could simply
    // come from an empty view.
    EXPECT_THAT(shown<ButtonStore>(), SizeIs(1));
    EXPECT_EQ(cornersOnTheChat(), 0);
}

TEST_F(MainLayerTest, TwoTapsOnTheStripOverTheCrateOpenNothing)
{
    enter();
    // The store stands left of the strip, where the panel takes a tap and stays.
    EXPECT_EQ(slidesFromTheCornersOpeningNothing(*static_cast<GCMain*>(scene().gameLayer())), 1);
}

} // namespace

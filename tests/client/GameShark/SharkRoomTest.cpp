/*
 * Plays rounds in the shark room and checks the betting panel, the ring and the result's show
 * against the model. A test moves the model through beginBet, endBet, confirmBets and runResult in
 * that order, and the main layer reacts as time passes. The layer may take up to a second to see a
 * new phase, which is why a wait of 1.1 s follows most changes. Results are read from the drawn
 * nodes and from mModel and mSelf, which the layer and the tests share. The two derived fixtures
 * change only the screen's width or whether the player is new.
 */
#include "Config/TextMng.h"
#include "Data/GameMng.h"
#include "Data/PlayerCache.h"
#include "GameShark/GSBetButton.h"
#include "GameShark/GSBetLayer.h"
#include "GameShark/GSCountdown.h"
#include "GameShark/GSHistory.h"
#include "GameShark/GSMarryNode.h"
#include "GameShark/GSMarryRoundLayer.h"
#include "GameShark/GameSharkMain.h"
#include "GameShark/PayScore.h"
#include "GameShark/ResultShowNode.h"
#include "GameShark/SharkDataMng.h"
#include "GameShark/SharkShowNode.h"
#include "Part/BigWinLayer.h"
#include "Part/BorderHalo.h"
#include "Part/CoinFly.h"
#include "Part/GlowNumber.h"
#include "Part/GuidSetting.h"
#include "Part/LaserFences.h"
#include "Part/RisingScore.h"
#include "Part/WinJp.h"
#include "Part/WinPrize.h"
#include "client/GameRound/RoundRoomFixture.h"

#include <set>

using namespace testing;
using SharkPlaying::PlayResult;

namespace {

/// A player in the first gold shark room, with the main layer in the scene at the start of betting.
class SharkRoomTest : public RoundRoomFixture<SharkDataMng, &GameMng::getSharkGame> {
protected:
    // Loops step by single frames, so a piece that shows only briefly is not missed between two
    // looks.
    static constexpr float kFrame = Screen::kFrameSeconds;
    // Time watched past the end of a phase, so that a show which overruns is seen and measured
    // instead of cut off.
    static constexpr float kLookBeyond = 15;
    /// Row 0 of the pays, the golden shark raised twice.
    static constexpr uint8_t kPayType = 16;
    static constexpr int kJackpotTimes = 20;

    /// A new player has yet to answer the ring's open-bet hint.
    explicit SharkRoomTest(bool newPlayer = false, float designWidth = kMinDesignWidth) : RoundRoomFixture(designWidth)
    {
        mSelf.score = 100'000;
        closeGuides({GuidSetting::WhereSharkCloseBet, GuidSetting::WhereCloseBet});
        if (!newPlayer)
            closeGuides({GuidSetting::WhereSharkOpenBet});
        // Whatever init puts into the histories and the list of users is cleared after it, so a
        // test starts with no history and with the player as the only one listed.
        mModel.init(0);
        mModel.histories.clear();
        mModel.removeAllUsers();
        mModel.addUser(kSelfUid);
        mModel.beginBet(kPayType, kJackpotTimes, SharkPlaying::kRoundTimes.betting);
        // The model is already in betting when the layer is made, so the layer opens on a running
        // phase.
        mMain = new GameSharkMain;
        scene().replaceGame(mMain, engine::Projection::Perspective);
        wait(0.2f);
    }

    /// Betting closes on a round in which the player bet on every area, and the server confirms it.
    void betOnEveryAreaAndClose(bool confirmed = true)
    {
        // The bets are written straight into the model instead of being placed with betAt_. With
        // confirmed false the round stays unconfirmed, and runResult then clears the bets.
        mModel.myBets.fill(kBetOnEachArea);
        mModel.endBet(SharkPlaying::kRoundTimes.closed);
        wait(1.1f);
        if (confirmed)
            mModel.confirmBets();
    }

    /// The figure of the last stop is not counted: it stands until the phase ends.
    static bool showsAnything()
    {
        return !shown<SharkShowNode>().empty() || !shown<LaserFences>().empty() || !shown<WinJp>().empty() ||
               !shown<RisingScore>().empty() || !shown<CoinFlyMulti>().empty() || !shown<WinPrize>().empty() ||
               !shown<BigWinLayer>().empty();
    }

    /// Seconds from the phase's start to the last frame that showed a piece of the result's show.
    float lastShownDuring(float seconds)
    {
        // Stays 0 if nothing showed, so callers check for more than 0. The time kept is that of
        // the frame's start, so a piece seen in the first frame alone also gives 0.
        float last = 0;
        for (float time = 0; time < seconds; time += kFrame) {
            wait(kFrame);
            if (showsAnything())
                last = time;
        }
        return last;
    }

    // Lists every lit lamp, so a comparison with a single number also proves that no other lamp is
    // lit.
    std::vector<int> litLamps() const
    {
        std::vector<int> lit;
        for (const GSMarryNode* lamp : mMain->ring()->lamps())
            if (lamp->isLit())
                lit.push_back(lamp->lamp());
        return lit;
    }

    std::string tileOf(int area) const
    {
        // The cast is not checked at run time: it relies on the button's normal image being a
        // Sprite.
        const auto* tile = static_cast<engine::Sprite*>(mMain->betLayer()->betButton(area)->areaButton->normalImage());
        return tile->frame().texture->name();
    }

    /// The areas' bet numbers that another area's ground, number or rings lie on.
    int betsCovered() const
    {
        // Goes through the areas in both orders, since one area's pieces can lie on its
        // neighbour's number without the reverse being true. An area is not compared with itself,
        // because its number belongs on its own ground.
        int covered = 0;
        for (int area = 0; area < Rules::kAreaCount; ++area) {
            const engine::Rect number = mMain->betLayer()->betButton(area)->betNumber->label()->worldBox();
            for (int other = 0; other < Rules::kAreaCount; ++other) {
                if (other == area)
                    continue;
                GSBetButton* neighbour = mMain->betLayer()->betButton(other);
                std::vector<engine::Node*> pieces{neighbour->betBg, neighbour->betNumber};
                // Rings come and go during a win, so they are looked up afresh on each call and
                // the caller has to ask in every frame.
                std::ranges::copy(shown<BorderHalo>(neighbour), std::back_inserter(pieces));
                covered += overlaps({number}, drawnBoxes(pieces));
            }
        }
        return covered;
    }

    GameSharkMain* mMain = nullptr;
};

TEST_F(SharkRoomTest, TheBirdsTheBeastsAndEachSharkHaveATileOfTheirOwn)
{
    const struct {
        int area;
        const char* tile;
    } cases[] = {
        {0, "image_gs_bet_bt1.png"},
        {SharkPlaying::kAllBirds, "image_gs_bet_bt1.png"},
        {SharkPlaying::kFirstBeast, "image_gs_bet_bt3.png"},
        {SharkPlaying::kAllBeasts, "image_gs_bet_bt3.png"},
        {SharkPlaying::kSilverShark, "image_gs_bet_bt2.png"},
        {SharkPlaying::kGoldenShark, "image_gs_bet_bt4.png"},
    };
    // Once the new pays have blinked on the tiles.
    wait(2);
    for (const auto& c : cases)
        EXPECT_EQ(tileOf(c.area), c.tile) << c.area;
}

TEST_F(SharkRoomTest, APlainRoundLightsTheAnimalAndItsGroupAndPaysOutThereAlone)
{
    constexpr int kPeacock = 2;
    constexpr int64_t kEachArea = 1000;
    mModel.myBets[kPeacock] = 100;
    mModel.myBets[SharkPlaying::kAllBirds] = 50;
    mModel.endBet(SharkPlaying::kRoundTimes.closed);
    wait(1.1f);
    mModel.confirmBets();
    // Every area starts from the same known total, set just before the result, so the payout can
    // be worked out from the pays alone.
    mModel.allBets.fill(kEachArea);
    mModel.runResult({.endLamp = 22}, SharkPlaying::kPlainResultSeconds);
    // Ties lamp 22 to the peacock's area; if the ring were laid out differently, the test would
    // stop here and not at a puzzling payout below.
    ASSERT_EQ(SharkPlaying::SpeciesInRoundPos[22], kPeacock);

    // Areas not set here stay at zero, so the comparison also demands that the losing areas are
    // emptied.
    Rules::AreaAmounts payout{};
    payout[kPeacock] = kEachArea * mModel.pays[kPeacock];
    payout[SharkPlaying::kAllBirds] = kEachArea * mModel.pays[SharkPlaying::kAllBirds];
    float time = 0;
    // Stops at the first frame in which the totals match, because the coins and covers checked
    // next are looked at in that moment. The phase's length bounds the loop if they never match.
    for (; time < SharkPlaying::kPlainResultSeconds && mModel.allBets != payout; time += kFrame)
        wait(kFrame);
    ASSERT_EQ(mModel.allBets, payout) << "all players' totals become the payout of the two winners";
    EXPECT_THAT(shown<PayScore>(), SizeIs(2)) << "the coins gather on each winner";
    for (int area = 0; area < Rules::kAreaCount; ++area) {
        const bool won = area == kPeacock || area == SharkPlaying::kAllBirds;
        // Two flags that must differ: the grey cover lies on an area exactly when it did not win.
        EXPECT_NE(mMain->betLayer()->betButton(area)->greyCover->isVisible(), won) << area;
    }
    EXPECT_EQ(mMain->betLayer()->betButton(kPeacock)->betNumber->value(), uint64_t(100 * mModel.pays[kPeacock]));
    // The 50 staked on the birds must read 100, so this area pays twice its stake in these pays.
    EXPECT_EQ(mMain->betLayer()->betButton(SharkPlaying::kAllBirds)->betNumber->value(), 100u);
}

TEST_F(SharkRoomTest, AtTheLargestBetsNoAreaCoversItsNeighboursBetsAndAWinsRingsStopShortOfThem)
{
    // Six figures on every area, and seven on the peacock's win.
    constexpr int64_t kLargestBet = 500'000;
    // Twelve areas at 500,000 come to 6,000,000, which this score covers.
    mSelf.score = 10'000'000;
    mModel.myBets.fill(kLargestBet);
    mModel.endBet(SharkPlaying::kRoundTimes.closed);
    wait(1.1f);
    mModel.confirmBets();
    mModel.runResult({.endLamp = 22}, SharkPlaying::kPlainResultSeconds);
    int covered = 0;
    bool ringsSeen = false;
    for (float time = 0; time < SharkPlaying::kPlainResultSeconds; time += kFrame) {
        wait(kFrame);
        // Added up over the whole phase, since the numbers and rings change during the show and a
        // single look could miss a cover that lasts a few frames.
        covered += betsCovered();
        ringsSeen = ringsSeen || !shown<BorderHalo>().empty();
    }
    // Without this, a round that drew no rings at all would pass the check for zero covers.
    EXPECT_TRUE(ringsSeen);
    EXPECT_EQ(covered, 0);
}

TEST_F(SharkRoomTest, AWinnersCoinsSprayToEachListedPlayerAndOneMore)
{
    // Only the number of stacks matters here, so they are all left at the same place.
    const CoinShower::Places stacks{};
    for (const size_t players : {size_t{0}, size_t{20}}) {
        mModel.removeAllUsers();
        // The ids begin one past the player's own, so he is not among those listed.
        for (uint32_t uid = 0; uid < players; ++uid)
            mModel.addUser(kSelfUid + 1 + uid);
        auto* spray = mMain->addChild(new PayScore({400, 500}, stacks));
        EXPECT_THAT(shown<CoinFlyMulti>(spray), SizeIs(stacks.size())) << "one stream from every stack";
        // By then the streams to the winner have landed.
        wait(1.6f);
        // With nobody listed one stream is left; 20 players are capped at 12, which makes 13
        // streams.
        EXPECT_THAT(shown<CoinFlyMulti>(spray), SizeIs(std::min<size_t>(players, 12) + 1)) << players;
        wait(5);
        EXPECT_THAT(shown<PayScore>(), IsEmpty()) << "it goes by itself";
    }
}

TEST_F(SharkRoomTest, EveryKindOfResultEndsItsShowInsideThePhaseAndPaysWhatItWon)
{
    // endLamp is where the round finishes, and sharkLamp, when given, is the stop on a shark
    // before it. With both at 1 the second run ends on the lamp it started from.
    const struct {
        PlayResult result;
        const char* what;
    } cases[] = {
        {{.endLamp = 15}, "a swallow"},
        {{.endLamp = 3, .sharkLamp = 4}, "a lion after the silver shark"},
        {{.endLamp = 27, .sharkLamp = 0}, "an eagle after the golden shark, with the jackpot"},
        {{.endLamp = 1, .sharkLamp = 1}, "a second run that goes nowhere"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        betOnEveryAreaAndClose();
        // Read anew for each case, as the score carries over from one round to the next. Taken
        // just before the result, it makes the difference below the win less the stake.
        const int64_t scoreBefore = mSelf.getScoreShow();
        const int phase = SharkPlaying::resultSeconds(c.result);
        mModel.runResult(c.result, phase);
        ASSERT_NE(mModel.myWin.totalWin, 0);

        // Watches for the whole phase and kLookBeyond after it, so last can come out larger than
        // the phase and fail the check below.
        const float last = lastShownDuring(float(phase) + kLookBeyond);
        EXPECT_GT(last, 0) << "nothing was shown";
        EXPECT_LT(last, float(phase)) << "the show outlasts its phase";
        EXPECT_EQ(mSelf.getScoreShow() - scoreBefore, mModel.myWin.totalWin - mModel.myWin.totalBet);
        // The test has not begun the next betting yet, so the lamps must have gone out without it.
        EXPECT_THAT(litLamps(), IsEmpty()) << "the lamp goes out when the round ends";
        // Puts the seconds left over into the test report, which shows how close each kind of
        // result comes to its limit.
        RecordProperty(std::string(c.what) + " spare_s", std::to_string(float(phase) - last));
        mModel.beginBet(kPayType, kJackpotTimes, SharkPlaying::kRoundTimes.betting);
        wait(1.1f);
    }
}

TEST_F(SharkRoomTest, TheListShowsTheWinsOnceTheAreasHaveLitAndTheWinHasCounted)
{
    // The first term is the time until the areas have lit, one second longer after a shark. The
    // 1.6 is the count of the win and drops out without a bet, which gives 4.0, 2.4 and 5.0
    // seconds.
    const struct {
        PlayResult result;
        bool wins;
        float seconds;
        const char* what;
    } cases[] = {
        {{.endLamp = 15}, true, 2.3f + 1.6f + 0.1f, "a swallow that the player won"},
        {{.endLamp = 15}, false, 2.3f + 0.1f, "a swallow without a bet"},
        {{.endLamp = 3, .sharkLamp = 4}, true, 3.3f + 1.6f + 0.1f, "a lion after the silver shark"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.wins)
            mModel.myBets.fill(kBetOnEachArea);
        mModel.endBet(SharkPlaying::kRoundTimes.closed);
        wait(1.1f);
        mModel.confirmBets();
        const int phase = SharkPlaying::resultSeconds(c.result);
        mModel.runResult(c.result, phase);
        // The ring's show ends, and the panel begins its own.
        waitWhile([this] { return !mMain->isScheduled("UpdateUserWin"); }, float(phase));
        // The wait above also ends when the phase's seconds run out; this makes sure that it saw
        // the update scheduled before its length is measured.
        ASSERT_TRUE(mMain->isScheduled("UpdateUserWin"));
        // The limit is a second past the expected time, so a late update still gives a figure to
        // report. Start and end are both found by polling, hence the two frames of tolerance.
        const float seconds = waitWhile([this] { return mMain->isScheduled("UpdateUserWin"); }, c.seconds + 1);
        EXPECT_NEAR(seconds, c.seconds, 2 * kFrame);
        mModel.beginBet(kPayType, kJackpotTimes, SharkPlaying::kRoundTimes.betting);
        wait(1.1f);
    }
}

TEST_F(SharkRoomTest, AGoldenSharkForecastsStopsTwiceAndAddsTwoHistoryIcons)
{
    // The bets cover every area, the golden shark's too, and that stake is what lets the jackpot
    // show below.
    betOnEveryAreaAndClose();
    mModel.runResult({.endLamp = 11, .sharkLamp = 14}, SharkPlaying::kSharkResultSeconds);
    wait(1);
    EXPECT_THAT(shown<SharkShowNode>(), SizeIs(1));

    // The first run stops on the shark, which shows with its multiplier before the fence.
    const auto stoppedOn = [this](int lamp) {
        // Needs the ring at rest, on the wanted lamp and with that lamp alone lit, all in the same
        // frame, so a lamp that the light merely passes does not count. It gives up after 30 s.
        for (float time = 0; time < 30; time += kFrame) {
            wait(kFrame);
            if (!mMain->ring()->isRunning() && mMain->ring()->currentLamp() == lamp && litLamps() == std::vector{lamp})
                return true;
        }
        return false;
    };
    ASSERT_TRUE(stoppedOn(14));
    wait(3);
    EXPECT_THAT(shown<ResultShowNode>(), SizeIs(1));
    EXPECT_THAT(shown<WinJp>(), SizeIs(1)) << "the player's bet on the golden shark wins the jackpot";
    // Has to come after the check for lamp 14, because stoppedOn only moves forward in time and
    // cannot find a stop that has gone by.
    ASSERT_TRUE(stoppedOn(11)) << "the second run goes backwards to the animal";

    // The history follows the show of the second stop.
    wait(GSMarryRoundLayer::kWinAfterStop + GSMarryRoundLayer::kEndAfterStop + 1);
    // The shark goes in first and then area 4, the animal of lamp 11. The fixture emptied the
    // histories, so these two are all there is.
    EXPECT_THAT(mModel.histories, ElementsAre(SharkPlaying::kGoldenShark, 4));
    EXPECT_THAT(shown<GSHistroyNode>(), SizeIs(2));
}

TEST_F(SharkRoomTest, ARoundWhoseBetsWereNotConfirmedStillRunsAndPaysNothing)
{
    betOnEveryAreaAndClose(false);
    const int64_t scoreBefore = mSelf.getScoreShow();
    mModel.runResult({.endLamp = 15}, SharkPlaying::kPlainResultSeconds);
    // Checked with no wait after runResult: the model drops the unconfirmed bets at once, before
    // the layer has shown anything.
    EXPECT_THAT(mModel.myBets, Each(0));
    EXPECT_GT(lastShownDuring(SharkPlaying::kPlainResultSeconds), 0) << "the ring shows the result all the same";
    EXPECT_EQ(mSelf.getScoreShow(), scoreBefore);
}

TEST_F(SharkRoomTest, TheJackpotLineChangesEachSecondOfBettingAndThenShowsTheRoundsMultiplier)
{
    // Gathers the text of every glowing number on show, so the checks look for a text among them
    // and do not rely on which number is the jackpot's.
    const auto jackpot = [] {
        std::set<std::string> texts;
        for (const GlowNumber* number : shown<GlowNumber>())
            texts.insert(number->label()->text());
        return texts;
    };
    // Without a bet on the golden shark, ten of the largest chips.
    std::set<std::string> seen;
    for (int second = 0; second < 6; ++second) {
        wait(1);
        for (const std::string& text : jackpot())
            seen.insert(text);
    }
    // Six looks, one a second, must give at least five different texts, which leaves room for one
    // repeat.
    EXPECT_GE(seen.size(), 5u) << "a new multiplier each second";

    // With a stake on the golden shark the line reads stake times multiplier: 500 * 20 = 10000.
    mModel.myBets[SharkPlaying::kGoldenShark] = 500;
    mModel.endBet(SharkPlaying::kRoundTimes.closed);
    wait(1.1f);
    EXPECT_THAT(jackpot(), Contains(std::to_string(500 * kJackpotTimes)));
}

TEST_F(SharkRoomTest, TheCountdownBlinksOnlyInALongResultPhase)
{
    const GSCountdown& countdown = *shown<GSCountdown>().front();
    // Starts betting again at 25 s; after 1.1 s one whole second has gone, so the label must read
    // 24.
    mModel.beginBet(kPayType, kJackpotTimes, 25);
    wait(1.1f);
    EXPECT_EQ(countdown.label()->text(), "24") << "betting shows all its seconds";
    mModel.endBet(SharkPlaying::kRoundTimes.closed);
    wait(1.1f);
    // A result phase of 30 s is long enough for the blinking. The label alternates, so either of
    // its two forms is accepted.
    mModel.runResult({.endLamp = 15}, 30);
    wait(2.1f);
    EXPECT_THAT(countdown.label()->text(), AnyOf(":", "::"));
}

TEST_F(SharkRoomTest, TheAutomaticBetAgainWaitsTwoSecondsIntoBetting)
{
    // Area 2 is the only one with a bet from last round, so a repeat shows as 500 there and
    // nowhere else.
    mModel.lastBets.fill(0);
    mModel.lastBets[2] = 500;
    // The automatic bet again, under clear and bet again, once this round's moment for it has passed.
    wait(2);
    tap({1257, 224});
    mModel.endBet(SharkPlaying::kRoundTimes.closed);
    wait(1.1f);
    mModel.runResult({.endLamp = 15}, 1);
    wait(2);
    // The layer sees betting open within a second.
    mModel.beginBet(kPayType, kJackpotTimes, SharkPlaying::kRoundTimes.betting);
    wait(1.1f);
    EXPECT_THAT(mModel.myBets, Each(0)) << "not yet";
    // Brings the time since beginBet to 3.1 s, past the two seconds that 1.1 s had not reached.
    wait(2);
    EXPECT_EQ(mModel.myBets[2], 500);
}

TEST_F(SharkRoomTest, TheAutomaticBetAgainSwitchedOnWhileBettingLeavesThisRoundsBetsAlone)
{
    // With last round's bets all zero, a repeat in this round would wipe out the bets placed
    // below, which is how the test would notice it.
    mModel.lastBets.fill(0);
    for (int area = 0; area < Rules::kAreaCount; ++area)
        ASSERT_EQ(mModel.betAt_(area), BetBook::kPlaced);
    const Rules::AreaAmounts placed = mModel.myBets;
    // Within the first two seconds, before the moment of the automatic bet again has come.
    wait(0.5f);
    tap({1257, 224});
    // Carries this round past its two-second moment with the option already on.
    wait(3);
    EXPECT_EQ(mModel.myBets, placed) << "last round had no bets to put in their place";

    mModel.endBet(SharkPlaying::kRoundTimes.closed);
    wait(1.1f);
    // The bets have to be confirmed, or runResult would clear them and the next round would have
    // nothing to repeat.
    mModel.confirmBets();
    mModel.runResult({.endLamp = 15}, 1);
    wait(2);
    mModel.beginBet(kPayType, kJackpotTimes, SharkPlaying::kRoundTimes.betting);
    wait(3.1f);
    EXPECT_EQ(mModel.myBets, placed) << "the next round repeats them";
}

TEST_F(SharkRoomTest, TheStacksStandClearOfTheRingsTopRowAndTheCountdownAndTheCornersOfTheRing)
{
    // The ring's top row, from its left corner round to its right one.
    constexpr auto inTopRow = [](int lamp) { return lamp <= 4 || lamp >= 24; };
    mModel.allBets.fill(10'000);
    wait(3);
    std::vector<engine::Node*> others = countdownsAndCorners();
    for (GSMarryNode* lamp : mMain->ring()->lamps())
        if (inTopRow(lamp->lamp()))
            others.push_back(lamp);
    EXPECT_EQ(stacksOn(others), 0);

    // The store and the crate belong to the ring: the panel takes a tap on their place, and slides away to show them.
    tap({1156, 582});
    EXPECT_EQ(dialogCount(), 0u);
    EXPECT_FALSE(mMain->betLayer()->isShownUp());
    wait(0.5f);
    EXPECT_THAT(shown<ButtonStore>(), SizeIs(1));
    EXPECT_THAT(shown<ButtonCrate>(), SizeIs(1));
}

TEST_F(SharkRoomTest, TwoTapsOnAStackOverTheStoreOrTheCrateOpenNeither)
{
    // One slide for the store's corner and one for the crate's; a corner that opened its dialog
    // would bring the count below two.
    EXPECT_EQ(slidesFromTheCornersOpeningNothing(*mMain), 2);
}

class WideSharkRoom : public SharkRoomTest {
protected:
    WideSharkRoom() : SharkRoomTest(false, kMaxDesignWidth) {}
};

TEST_F(WideSharkRoom, TheStripMovesWithThePanelToTheMiddle)
{
    const GSBetLayer& panel = *mMain->betLayer();
    const float shift = panel.position().x;
    // With no shift the taps below would fall on the base screen's places and prove nothing about
    // the move.
    ASSERT_GT(shift, 0);
    // Above the stack at the right end, which lies past the base screen's width.
    tap({1273.5f + shift, 600});
    EXPECT_FALSE(panel.isShownUp());
    // The tap before sent the panel away, so it is brought back and given time to arrive before
    // the next tap.
    mMain->showBetLayer(true);
    wait(0.5f);
    // Left of the strip, which the panel takes and keeps.
    tap({shift + 290, 600});
    EXPECT_TRUE(panel.isShownUp());
    EXPECT_EQ(slidesFromTheCornersOpeningNothing(*mMain), 2);
}

class NewSharkPlayer : public SharkRoomTest {
protected:
    // Passing true leaves the open-bet guide unanswered, so the hint can still appear.
    NewSharkPlayer() : SharkRoomTest(true) {}

    static bool hints() { return showsText(TextMng::get("BeginnerGuidOpenBet")); }
    // Looks only beneath the ring, because the panel has a countdown of its own that would be
    // counted as well.
    size_t ringCountdowns() const { return shown<GSCountdown>(mMain->ring()).size(); }
};

TEST_F(NewSharkPlayer, TheRingsHintAndCountdownWaitForThePanelToGoAndMakeWayForTheShow)
{
    wait(1);
    EXPECT_FALSE(hints());
    EXPECT_EQ(ringCountdowns(), 0u) << "the panel's counts";

    // This tap sends the panel away; only then may the ring show its hint and its own countdown.
    tap({700, 650});
    wait(1.5f);
    EXPECT_TRUE(hints());
    EXPECT_EQ(ringCountdowns(), 1u);

    betOnEveryAreaAndClose();
    mModel.runResult({.endLamp = 15}, 26);
    wait(2.1f);
    // The player never answered the hint, so it is the result's show that has taken it away.
    EXPECT_FALSE(hints());
}

} // namespace

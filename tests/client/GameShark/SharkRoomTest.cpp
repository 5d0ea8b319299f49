#include "Data/GameMng.h"
#include "Data/PlayerCache.h"
#include "GameShark/GSBetLayer.h"
#include "GameShark/GSCountdown.h"
#include "GameShark/GSHistory.h"
#include "GameShark/GSMarryNode.h"
#include "GameShark/GSMarryRoundLayer.h"
#include "GameShark/GameSharkMain.h"
#include "GameShark/ResultShowNode.h"
#include "GameShark/SharkDataMng.h"
#include "GameShark/SharkShowNode.h"
#include "Part/BigWinLayer.h"
#include "Part/CoinFly.h"
#include "Part/GlowNumber.h"
#include "Part/GuidSetting.h"
#include "Part/LaserFences.h"
#include "Part/RisingScore.h"
#include "Part/WinJp.h"
#include "Part/WinPrize.h"
#include "support/SceneFixture.h"

#include <set>

using namespace testing;
using SharkPlaying::PlayResult;

namespace {

/// A player in the first gold shark room, with the main layer in the scene at the start of betting.
class SharkRoomTest : public SceneFixture {
protected:
    static constexpr float kFrame = Screen::kFrameSeconds;
    static constexpr float kLookBeyond = 15;
    static constexpr int64_t kBetOnEachArea = 100;
    /// Row 0 of the pays, the golden shark raised twice.
    static constexpr uint8_t kPayType = 16;
    static constexpr int kJackpotTimes = 20;

    SharkRoomTest()
    {
        mHub.games().initGame();
        CSharkRoom room;
        room.chips = {100, 500, 1000};
        room.betLimit = 2'000'000;
        room.maxScore = CRoomBase::kNoMaxScore;
        mHub.games().getSharkGame()->rooms = {room};
        mSelf.score = 100'000;
        for (auto where : {GuidSetting::WhereSharkOpenBet, GuidSetting::WhereSharkCloseBet, GuidSetting::WhereCloseBet})
            GuidSetting::Get()->close(where);
        mModel.init(0);
        mModel.histories.clear();
        mModel.removeAllUsers();
        mModel.addUser(kSelfUid);
        mModel.beginBet(kPayType, kJackpotTimes, SharkPlaying::kRoundTimes.betting);
        mMain = new GameSharkMain;
        scene().replaceGame(mMain, engine::Projection::Perspective);
        wait(0.2f);
    }

    ~SharkRoomTest() override { mModel.removeAllUsers(); }

    /// Betting closes on a round in which the player bet on every area, and the server confirms it.
    void betOnEveryAreaAndClose(bool confirmed = true)
    {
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
        float last = 0;
        for (float time = 0; time < seconds; time += kFrame) {
            wait(kFrame);
            if (showsAnything())
                last = time;
        }
        return last;
    }

    std::vector<int> litLamps() const
    {
        std::vector<int> lit;
        for (const GSMarryNode* lamp : mMain->ring()->lamps())
            if (lamp->isLit())
                lit.push_back(lamp->lamp());
        return lit;
    }

    SharkDataMng& mModel = *SharkDataMng::Get();
    GameSharkMain* mMain = nullptr;
};

TEST_F(SharkRoomTest, EveryKindOfResultEndsItsShowInsideThePhaseAndPaysWhatItWon)
{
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
        const int64_t scoreBefore = mSelf.getScoreShow();
        const int phase = SharkPlaying::resultSeconds(c.result);
        mModel.runResult(c.result, phase);
        ASSERT_NE(mModel.myWin.totalWin, 0);

        const float last = lastShownDuring(float(phase) + kLookBeyond);
        EXPECT_GT(last, 0) << "nothing was shown";
        EXPECT_LT(last, float(phase)) << "the show outlasts its phase";
        EXPECT_EQ(mSelf.getScoreShow() - scoreBefore, mModel.myWin.totalWin - mModel.myWin.totalBet);
        EXPECT_THAT(litLamps(), IsEmpty()) << "the lamp goes out when the round ends";
        RecordProperty(std::string(c.what) + " spare_s", std::to_string(float(phase) - last));
        mModel.beginBet(kPayType, kJackpotTimes, SharkPlaying::kRoundTimes.betting);
        wait(1.1f);
    }
}

TEST_F(SharkRoomTest, AGoldenSharkForecastsStopsTwiceAndAddsTwoHistoryIcons)
{
    betOnEveryAreaAndClose();
    mModel.runResult({.endLamp = 11, .sharkLamp = 14}, SharkPlaying::kSharkResultSeconds);
    wait(1);
    EXPECT_THAT(shown<SharkShowNode>(), SizeIs(1));

    // The first run stops on the shark, which shows with its multiplier before the fence.
    const auto stoppedOn = [this](int lamp) {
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
    ASSERT_TRUE(stoppedOn(11)) << "the second run goes backwards to the animal";

    // The history follows the show of the second stop.
    wait(GSMarryRoundLayer::kWinAfterStop + GSMarryRoundLayer::kEndAfterStop + 1);
    EXPECT_THAT(mModel.histories, ElementsAre(SharkPlaying::kGoldenShark, 4));
    EXPECT_THAT(shown<GSHistroyNode>(), SizeIs(2));
}

TEST_F(SharkRoomTest, ARoundWhoseBetsWereNotConfirmedStillRunsAndPaysNothing)
{
    betOnEveryAreaAndClose(false);
    const int64_t scoreBefore = mSelf.getScoreShow();
    mModel.runResult({.endLamp = 15}, SharkPlaying::kPlainResultSeconds);
    EXPECT_THAT(mModel.myBets, Each(0));
    EXPECT_GT(lastShownDuring(SharkPlaying::kPlainResultSeconds), 0) << "the ring shows the result all the same";
    EXPECT_EQ(mSelf.getScoreShow(), scoreBefore);
}

TEST_F(SharkRoomTest, TheJackpotLineChangesEachSecondOfBettingAndThenShowsTheRoundsMultiplier)
{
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
    EXPECT_GE(seen.size(), 5u) << "a new multiplier each second";

    mModel.myBets[SharkPlaying::kGoldenShark] = 500;
    mModel.endBet(SharkPlaying::kRoundTimes.closed);
    wait(1.1f);
    EXPECT_THAT(jackpot(), Contains(std::to_string(500 * kJackpotTimes)));
}

TEST_F(SharkRoomTest, TheCountdownBlinksOnlyInALongResultPhase)
{
    const GSCountdown& countdown = *shown<GSCountdown>().front();
    mModel.beginBet(kPayType, kJackpotTimes, 25);
    wait(1.1f);
    EXPECT_EQ(countdown.label()->text(), "24") << "betting shows all its seconds";
    mModel.endBet(SharkPlaying::kRoundTimes.closed);
    wait(1.1f);
    mModel.runResult({.endLamp = 15}, 30);
    wait(2.1f);
    EXPECT_THAT(countdown.label()->text(), AnyOf(":", "::"));
}

TEST_F(SharkRoomTest, TheAutomaticBetAgainWaitsTwoSecondsIntoBetting)
{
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
    wait(2);
    EXPECT_EQ(mModel.myBets[2], 500);
}

} // namespace

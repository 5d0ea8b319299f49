#include "GameNineLights/NLLotus.h"
#include "GameNineLights/NLMain.h"
#include "GameNineLights/NLSpecial.h"
#include "GameNineLights/NLWin.h"
#include "Part/BigWinLayer.h"
#include "Part/CoinFly.h"
#include "Part/RisingScore.h"
#include "Part/WinPrize.h"
#include "Rules/NLServer.h"
#include "client/GameNineLights/NineLightsRoomFixture.h"
#include "velk/Log.h"

#include <set>

using namespace testing;

namespace {

/// The server holds a result phase as long as the rules say; the screens must have shown the result and paid it out
/// by then, or the next round's betting opens under them.
class ResultPhaseTest : public NineLightsRoomFixture {
protected:
    static constexpr float kFrame = Screen::kFrameSeconds;
    /// Looked at past the phase's end, for a piece that would come late.
    static constexpr float kLookBeyond = 15;

    ResultPhaseTest() { mHub.games().getNineLightsGame()->rooms[0].maxScore = CRoomBase::kNoMaxScore; }

    /// Anything of a result's show: the ring's lotus, banner and winners, the panel's rising wins and coins, the
    /// prize and the big win.
    static bool showsAnything()
    {
        return !shown<NLLotus>().empty() || !shown<NLSpecial>().empty() || !shown<NLWin>().empty() ||
               !shown<RisingScore>().empty() || !shown<CoinFly>().empty() || !shown<CoinFlyMulti>().empty() ||
               !shown<WinPrize>().empty() || !shown<BigWinLayer>().empty();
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
};

TEST_F(ResultPhaseTest, EveryResultTypeEndsItsShowInsideThePhaseThatTheServerHolds)
{
    using NLPlaying::PlayResult;
    // Each type on a lotus by its first special index; the train is the longest that the server draws, and the
    // seeds give cells spread round the ring.
    const PlayResult cases[] = {
        {.pos = 13},
        {.pos = 0, .special = 0, .extra = 12345},
        {.pos = 7, .special = 1, .pos2 = 3, .extra = 60},
        {.pos = 14, .special = 2},
        {.pos = 21, .special = 3, .extra = 987654321},
        {.pos = 0, .special = 4, .extra = 7},
        {.pos = 7, .special = 5, .pos2 = 9},
        {.pos = 14, .special = 6, .pos2 = 22, .extra = uint32_t(NLPlaying::Server::kTrainLength.high)},
        {.pos = 21, .special = 7, .pos2 = 8},
        {.pos = 0, .special = 15, .pos2 = 1},
    };
    for (const PlayResult& result : cases) {
        const int type = NLPlaying::Client::GetResultType(result.pos, result.special);
        SCOPED_TRACE(testing::Message() << "type " << type);
        betOnEveryArea<NLMain>();
        const int64_t scoreBefore = mSelf.getScoreShow();
        const int phase = NLPlaying::Server::resultSeconds(result);
        mModel.runResult(result, phase);

        const float last = lastShownDuring(float(phase) + kLookBeyond);
        EXPECT_GT(last, 0) << "nothing was shown";
        EXPECT_LT(last, float(phase)) << "the show outlasts its phase";
        EXPECT_NE(mSelf.getScoreShow(), scoreBefore) << "the panel did not pay";
        RecordProperty("type" + std::to_string(type) + "_spare_s", std::to_string(float(phase) - last));
    }
}

TEST_F(ResultPhaseTest, ThePanelTracesEachStepOfThePayout)
{
    std::vector<std::string> lines;
    velk::Log::setSink([&](velk::Log::Priority priority, std::string_view tag, std::string_view line) {
        if (priority == velk::Log::Priority::Verbose && tag == velk::kTraceTag && line.find("BetPanel") != line.npos)
            lines.emplace_back(line);
    });
    // The win counts in and settles before the payout; a round without one goes straight to it.
    const struct {
        bool wins;
        size_t steps;
    } cases[] = {{true, 7}, {false, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wins);
        lines.clear();
        betOnEveryArea<NLMain>();
        if (!c.wins)
            mModel.myBets.fill(0);
        const NLPlaying::PlayResult result{.pos = 13};
        const int phase = NLPlaying::Server::resultSeconds(result);
        mModel.runResult(result, phase);
        wait(float(phase));
        EXPECT_EQ(std::set(lines.begin(), lines.end()).size(), c.steps) << PrintToString(lines);
        EXPECT_THAT(lines, Each(MatchesRegex(".*BetPanel\\.cpp [0-9]+")));
    }
    velk::Log::setSink({});
}

} // namespace

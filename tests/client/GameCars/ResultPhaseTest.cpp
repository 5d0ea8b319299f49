#include "Data/GameMng.h"
#include "GameCars/GCCarBig3.h"
#include "GameCars/GCCarBig4.h"
#include "GameCars/GCCarWin.h"
#include "GameCars/GCCarWinAll.h"
#include "GameCars/GCCarWinEx.h"
#include "GameCars/GCMain.h"
#include "GameCars/GCWinSpecial.h"
#include "GameCars/GCWinSpecialLit.h"
#include "Part/BigWinLayer.h"
#include "Part/CoinFly.h"
#include "Part/GuidSetting.h"
#include "Part/RisingScore.h"
#include "Part/WinPrize.h"
#include "Rules/CarServer.h"
#include "client/GameRound/CarRoomFixture.h"

using namespace testing;

namespace {

/// The server holds a result phase as long as the rules say; the screens must have shown the result and paid it out
/// by then, or the next round's betting opens under them.
class ResultPhaseTest : public CarRoomFixture {
protected:
    static constexpr float kFrame = Screen::kFrameSeconds;
    /// Looked at past the phase's end, for a piece that would come late.
    static constexpr float kLookBeyond = 15;

    ResultPhaseTest() { closeGuides({GuidSetting::WhereOpenBet, GuidSetting::WhereCloseBet}); }

    /// A round in which the player, first in the room, has bet on every area and the server has confirmed it.
    void betOnEveryArea()
    {
        mModel.removeAllUsers();
        addPlayer(kSelfUid, "Self", kBetOnEachArea * Rules::kAreaCount, 100'000);
        mModel.beginBet(0, kBettingSeconds);
        scene().replaceGame(new GCMain, engine::Projection::Perspective);
        wait(0.2f);
        mModel.myBets.fill(kBetOnEachArea);
        closeBetting();
        wait(1.1f);
        mModel.confirmBets();
    }

    /// Anything of a result's show: the wheel's specials and cars, the panel's rising wins and coins, the prize and
    /// the big win.
    static bool showsAnything()
    {
        return !shown<GCWinSpecial>().empty() || !shown<GCWinSpecialLit>().empty() || !shown<GCCarWin>().empty() ||
               !shown<GCCarBig3>().empty() || !shown<GCCarBig4>().empty() || !shown<GCCarWinAll>().empty() ||
               !shown<GCCarWinEx>().empty() || !shown<RisingScore>().empty() || !shown<CoinFly>().empty() ||
               !shown<CoinFlyMulti>().empty() || !shown<WinPrize>().empty() || !shown<BigWinLayer>().empty();
    }

    /// Stops spread round the ring, as many as the server ever draws.
    static CarPlaying::Result longestScatter()
    {
        CarPlaying::Result scatter{CarPlaying::kScatter, {}, 0};
        const int count = CarPlaying::Server::kScatterCount.high;
        for (int stop = 0; stop < count; ++stop)
            scatter.positions.push_back(stop * CarPlaying::kRingSize / count);
        return scatter;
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

TEST_F(ResultPhaseTest, EveryKindOfResultEndsItsShowInsideThePhaseThatTheServerHolds)
{
    using namespace CarPlaying;
    // The scatter and the train are the longest that the server draws.
    const Result cases[] = {
        {kSingle, {10}, 0},
        {kSingle, {3}, 20},
        {kOneCar, {7}, 0},
        {kOneColor, {20}, 0},
        {kAllAtValue, {}, 10},
        longestScatter(),
        {kTrain, {22}, Server::kTrainLength.high},
        {kAllAtPay, {}, 0},
    };
    for (const Result& result : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << result.kind << ", value " << result.value);
        betOnEveryArea();
        const int64_t scoreBefore = mSelf.getScoreShow();
        const int phase = resultSeconds(result);
        mModel.runResult(result, phase);

        const float last = lastShownDuring(float(phase) + kLookBeyond);
        EXPECT_GT(last, 0) << "nothing was shown";
        EXPECT_LT(last, float(phase)) << "the show outlasts its phase";
        EXPECT_NE(mSelf.getScoreShow(), scoreBefore) << "the panel did not pay";
        RecordProperty("kind" + std::to_string(result.kind) + "_value" + std::to_string(result.value) + "_spare_s",
                       std::to_string(float(phase) - last));
    }
}

} // namespace

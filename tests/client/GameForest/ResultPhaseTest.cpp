#include "GameForest/FPMain.h"
#include "Part/BigWinLayer.h"
#include "Part/CoinFly.h"
#include "Part/RisingScore.h"
#include "Part/WinPrize.h"
#include "client/GameForest/ForestRoomFixture.h"

using namespace testing;

namespace {

/// The server holds a result phase as long as the rules say; the screens must have shown the result, paid it out and
/// brought the stage back to its far view by then, or the next round's betting opens under them.
class ResultPhaseTest : public ForestRoomFixture {
protected:
    static constexpr float kFrame = Screen::kFrameSeconds;
    /// Looked at past the phase's end, for a piece that would come late.
    static constexpr float kLookBeyond = 15;

    /// Anything of a result's show: the stage's turn that has still to end, the panel's rising wins and coins, the
    /// prize and the big win.
    static bool showsAnything(const FPMain& main)
    {
        return main.isScheduled("EndTurn") || !shown<RisingScore>().empty() || !shown<CoinFly>().empty() ||
               !shown<CoinFlyMulti>().empty() || !shown<WinPrize>().empty() || !shown<BigWinLayer>().empty();
    }

    /// Seconds from the phase's start to the last frame that showed a piece of the result's show.
    float lastShownDuring(const FPMain& main, float seconds)
    {
        float last = 0;
        for (float time = 0; time < seconds; time += kFrame) {
            wait(kFrame);
            if (showsAnything(main))
                last = time;
        }
        return last;
    }
};

TEST_F(ResultPhaseTest, EveryKindEndsItsShowInsideThePhaseThatTheServerHolds)
{
    // On lamps of each colour of the round, and on the ring's every beast.
    const auto colours = FPPlaying::Client::getColorsType(kSeed);
    const auto lampOf = [&](int colour) { return int(std::ranges::find(colours, colour) - colours.begin()); };
    const struct {
        int kind;
        int colour;
        int position;
    } cases[] = {
        {FPPlaying::kNormal, 0, 2},
        {FPPlaying::kOneBeast, 1, 0},
        {FPPlaying::kOneColor, 2, 3},
        {FPPlaying::kDouble, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        FPMain* main = betOnEveryArea();
        const int64_t scoreBefore = mSelf.getScoreShow();
        showResult(c.kind, lampOf(c.colour), c.position);
        ASSERT_TRUE(mModel.evaluated);

        const float last = lastShownDuring(*main, float(FPPlaying::kResultSeconds) + kLookBeyond);
        EXPECT_GT(last, 0) << "nothing was shown";
        EXPECT_LT(last, float(FPPlaying::kResultSeconds)) << "the show outlasts its phase";
        EXPECT_NE(mSelf.getScoreShow(), scoreBefore) << "the panel did not pay";
        RecordProperty("kind" + std::to_string(c.kind) + "_spare_s",
                       std::to_string(float(FPPlaying::kResultSeconds) - last));
    }
}

} // namespace

// A light's steps round a ring, frame by frame.

#include "GameRound/RingRun.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

constexpr LightRun kRing{.ringSize = 28, .wholeTurns = 4, .turnsPastATargetBehind = false};

struct Steps {
    std::vector<int> cells;
    std::vector<int> left;

    RingRun::Step recorder()
    {
        // The lambda keeps a pointer to this object, so the Steps must outlive the run's use of
        // it.
        return [this](int cell, int stepsLeft, float) {
            cells.push_back(cell);
            left.push_back(stepsLeft);
        };
    }
};

TEST(RingRun, ALongFrameTakesEveryStepThatItHoldsAndAShortOneNone)
{
    RingRun run(kRing);
    run.setPosition(26);
    // Four steps forward from 26 on a ring of 28: 27, then past the end to 0, 1 and 2, with 3, 2,
    // 1 and 0 steps left.
    run.start(RingRun::kFill, 1, 2, 4, 0);
    Steps steps;
    EXPECT_FALSE(run.advance(0.001f, steps.recorder()));
    EXPECT_THAT(steps.cells, IsEmpty());
    EXPECT_TRUE(run.advance(60, steps.recorder()));
    EXPECT_THAT(steps.cells, ElementsAre(27, 0, 1, 2));
    EXPECT_THAT(steps.left, ElementsAre(3, 2, 1, 0));
    EXPECT_FALSE(run.isRunning());
    EXPECT_EQ(run.position(), run.target());
}

TEST(RingRun, CarriesWhatAFrameLeftOverToTheNextAndRunsBackwardsToo)
{
    RingRun run(kRing);
    // No position was set, and two steps back give 27 and 26, so a new run stands at 0.
    run.start(RingRun::kClear, 1, 26, 2, 0, false);
    const float last = kRing.stepSeconds(2, 0, 0, 1);
    const float first = kRing.stepSeconds(2, 1, 0, 1);
    Steps steps;
    // This frame holds the first step and half of the last. The next one alone would be too short
    // for the last step, so 26 is reached only if the unused half is carried over; the extra
    // millisecond absorbs float rounding.
    EXPECT_FALSE(run.advance(first + last / 2, steps.recorder()));
    EXPECT_THAT(steps.cells, ElementsAre(27));
    EXPECT_TRUE(run.advance(last / 2 + 0.001f, steps.recorder()));
    EXPECT_THAT(steps.cells, ElementsAre(27, 26));
}

TEST(RingRun, ASteadyRunTakesOneStepAFrameAtMostAndEndsOnTheFrameAfterItsLast)
{
    constexpr float kStep = 0.05f;
    RingRun run(kRing);
    run.setPosition(2);
    run.startSteady(RingRun::kChase, 27, 3, kStep, false);
    Steps steps;
    EXPECT_FALSE(run.advance(kStep / 2, steps.recorder()));
    EXPECT_THAT(steps.cells, IsEmpty());
    EXPECT_FALSE(run.advance(10, steps.recorder())) << "a long frame moves the light by one lamp";
    // Frames of no length still move the light, one lamp each, on the time left over from the ten
    // seconds.
    EXPECT_FALSE(run.advance(0, steps.recorder()));
    EXPECT_FALSE(run.advance(0, steps.recorder()));
    EXPECT_THAT(steps.cells, ElementsAre(1, 0, 27));
    EXPECT_THAT(steps.left, ElementsAre(2, 1, 0));
    // Unlike a run begun with start(), which reports its end together with its last step, a steady
    // run needs one more frame after 0 steps are left.
    EXPECT_TRUE(run.advance(0, steps.recorder()));

    run.startSteady(RingRun::kChase, 27, 0, kStep, false);
    EXPECT_TRUE(run.advance(0, steps.recorder())) << "a run to where the light stands ends at its first frame";
    EXPECT_EQ(run.position(), 27);
}

} // namespace

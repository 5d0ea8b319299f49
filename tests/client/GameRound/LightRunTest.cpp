// The run of a wheel's light to where the server drew, on the rings of the three wheels that have one.

#include "GameRound/LightRun.h"

#include <gmock/gmock.h>

#include <vector>

using namespace testing;

namespace {

// Fields that are not named here keep the defaults of LightRun, so the timing checks on the cars'
// ring also pin those defaults.
constexpr LightRun kCars{.ringSize = 24, .wholeTurns = 17};
constexpr LightRun kNineLights{.ringSize = 28, .wholeTurns = 4, .turnsPastATargetBehind = false};
constexpr LightRun kShark{.ringSize = 28, .wholeTurns = 9, .fastSeconds = 3, .brakeSeconds = 6};

TEST(LightRun, AFirstRunMakesWholeTurnsAndTheWayToItsTarget)
{
    // The steps are the whole turns plus the way forward, which is 1 to a full ring: from 10 to 3
    // on 24 lamps it is 17, so 17 * 24 + 17 = 425. A target equal to the current lamp counts as a
    // full ring, giving 432, not 408.
    const struct {
        const LightRun& run;
        int current, target, steps;
    } cases[] = {{kCars, 3, 10, 415}, {kCars, 10, 3, 425},      {kCars, 5, 5, 432},       {kCars, 0, 23, 431},
                 {kCars, 23, 0, 409}, {kNineLights, 0, 5, 117}, {kNineLights, 5, 5, 140}, {kNineLights, 5, 4, 139},
                 {kShark, 3, 4, 253}, {kShark, 4, 4, 280},      {kShark, 4, 3, 279}};
    for (const auto& c : cases)
        EXPECT_EQ(c.run.firstRunSteps(c.current, c.target), c.steps)
            << c.run.ringSize << " lamps, " << c.current << " to " << c.target;
}

TEST(LightRun, ANextStopTurnsOnceAndOnlyTheCarsTurnPastATargetBehind)
{
    // On the cars' ring a whole turn is added to the way forward, so 5 to 4 takes 24 + 23 = 47.
    // The nine lights skip that turn when the target's number is lower, which leaves 27 steps, and
    // a single step from 27 to 0. The same lamp again is one turn on both.
    const struct {
        const LightRun& run;
        int current, target, steps;
    } cases[] = {{kCars, 5, 5, 24},       {kCars, 20, 3, 31},      {kCars, 3, 20, 41},      {kCars, 5, 4, 47},
                 {kNineLights, 5, 5, 28}, {kNineLights, 4, 5, 29}, {kNineLights, 5, 4, 27}, {kNineLights, 27, 0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(c.run.nextStopSteps(c.current, c.target), c.steps)
            << c.run.ringSize << " lamps, " << c.current << " to " << c.target;
}

TEST(LightRun, TheLastStepsSlowDownByTheProfile)
{
    const auto lastEight = [](int profile) {
        std::vector<float> seconds;
        // Counts the steps still left after the current one, so 0 is the step that lands on the
        // target.
        for (int left = 7; left >= 0; --left)
            seconds.push_back(kCars.stepSeconds(420, left, profile, 1));
        return seconds;
    };
    EXPECT_THAT(lastEight(0), Pointwise(FloatEq(), {0.18f, 0.25f, 0.35f, 0.5f, 0.7f, 0.95f, 1.25f, 1.6f}));
    EXPECT_THAT(lastEight(6), Pointwise(FloatEq(), {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.13f, 0.18f, 0.25f}));
    EXPECT_FLOAT_EQ(kCars.stepSeconds(420, 0, 1, 1), 1.25f);
    EXPECT_FLOAT_EQ(kShark.stepSeconds(260, 0, 0, 1), 1.6f) << "the same slow-down on every ring";
}

TEST(LightRun, TheFastPartTakesItsSecondsAndTheBrakeMeetsTheSlowDown)
{
    float fast = 0;
    // Steps with more than 15 left are the fast ones, 416 of 432, each taking 5.5 / 432 seconds.
    // The eight from 15 to 8 are the brake, and the last eight follow the profile.
    for (int left = 431; left > 15; --left)
        fast += kCars.stepSeconds(432, left, 0, 1);
    EXPECT_NEAR(fast, 5.5f * 416 / 432, 0.001f);
    EXPECT_FLOAT_EQ(kCars.stepSeconds(432, 8, 0, 1), 0.1f);
    // A short run's brake starts slower than it ends, so it speeds up.
    EXPECT_GT(kCars.stepSeconds(24, 15, 0, 0.15f), kCars.stepSeconds(24, 8, 0, 0.15f));
    EXPECT_FLOAT_EQ(kCars.stepSeconds(24, 0, 0, 0.15f), 1.6f * 0.15f);

    // The shark's light runs quicker and brakes from further.
    EXPECT_FLOAT_EQ(kShark.stepSeconds(260, 20, 0, 1), 3.0f / 260);
    // The brake goes in eighths from 6 / 260 to 0.1 seconds. This is its first step, one eighth of
    // the way; with 8 left it reaches 0.1.
    EXPECT_FLOAT_EQ(kShark.stepSeconds(260, 15, 0, 1), 6.0f / 260 + (0.1f - 6.0f / 260) / 8);
    EXPECT_FLOAT_EQ(kShark.stepSeconds(260, 8, 0, 1), 0.1f);
}

TEST(LightRun, TheLightGoesRoundEitherWay)
{
    EXPECT_EQ(kNineLights.stepFrom(27, true), 0);
    EXPECT_EQ(kNineLights.stepFrom(0, false), 27);
    EXPECT_EQ(kCars.stepFrom(10, true), 11);
}

TEST(LightRun, AThirdOfTheFirstRunsStopQuickly)
{
    velk::Random random;
    // A fixed seed makes the counts the same on each run, so the wide bounds cannot fail by
    // chance.
    random.seed(12345);
    std::vector<int> counts(LightRun::kQuickStopProfile + 1);
    constexpr int kRuns = 3000;
    for (int run = 0; run < kRuns; ++run)
        ++counts.at(size_t(LightRun::drawStopProfile(random)));
    // Profiles 0 to 2 must all turn up, 3 to 5 are not drawn, and the quick stop should be near
    // 1000 of 3000, between 750 and 1250.
    EXPECT_THAT(counts, ElementsAre(Gt(0), Gt(0), Gt(0), 0, 0, 0, AllOf(Gt(kRuns / 4), Lt(kRuns * 5 / 12))));
}

} // namespace

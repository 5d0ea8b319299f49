/*
 * Checks the figures behind the wheel without playing a show: step counts, the choice of special
 * and sound, the places lamps fly to, and the layout of the car rows. The functions are called
 * directly with fixed input, and no scene is built.
 */
#include "GameCars/GCCarWinEx.h"
#include "GameCars/GCDataMng.h"
#include "GameCars/GCRoundLight.h"
#include "GameCars/GCRoundPlan.h"
#include "GameCars/GCWinSpecialLit.h"
#include "support/SceneFixture.h"

using namespace testing;
using engine::Vec2;

namespace {

TEST(WheelRun, TheCarsRunSeventeenTurnsRoundTwentyFourLamps)
{
    // Seventeen turns of 24 lamps make 408 steps, to which the way forward to the target is added.
    // From 3 to 10 that is 7, giving 415; from 10 to 3 it wraps round for 17, giving 425. A target
    // equal to the start adds a full turn and gives 432.
    const struct {
        int current, target, steps;
    } cases[] = {{3, 10, 415}, {10, 3, 425}, {5, 5, 432}, {0, 23, 431}, {23, 0, 409}};
    for (const auto& c : cases)
        EXPECT_EQ(GCRoundPlan::kRun.firstRunSteps(c.current, c.target), c.steps) << c.current << " to " << c.target;
    // A later stop takes one turn plus the way forward: 20 to 3 is 7 steps, and 24 more make 31.
    EXPECT_EQ(GCRoundPlan::kRun.nextStopSteps(20, 3), 31);
    EXPECT_EQ(GCRoundPlan::kRun.stepFrom(23, true), 0);
}

TEST(WheelRun, EachResultKindHasItsSpecial)
{
    // A result of kind 0 has a special only with a bonus value. For kind 1 the first car decides:
    // 0 and 1 share one special, 2 and 3 the other. -1 stands for no special.
    const struct {
        int kind, value, firstCar, special;
    } cases[] = {{0, 0, 3, -1}, {0, 20, 3, 3}, {1, 0, 0, 0}, {1, 0, 1, 0}, {1, 0, 2, 1}, {1, 0, 3, 1},
                 {2, 0, 0, 2},  {3, 5, 0, 4},  {4, 0, 0, 5}, {5, 3, 0, 6}, {6, 0, 0, 7}, {7, 0, 0, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(GCRoundPlan::specialIndex(c.kind, c.value, c.firstCar), c.special) << c.kind << " " << c.value;
}

TEST(WheelRun, APositionSoundsItsCarAndColour)
{
    EXPECT_STREQ(GCRoundPlan::positionSound(0), "sound_cars_round_benz_y.mp3");
    EXPECT_STREQ(GCRoundPlan::positionSound(13), "sound_cars_round_bmw_r.mp3");
    EXPECT_STREQ(GCRoundPlan::positionSound(21), "sound_cars_round_dasauto_y.mp3");
}

TEST(WheelLamps, TheyFlyOutFromTheirSideAndCornersOnBoth)
{
    // Measured from the middle at (666, 374), side lamps move 792 across and the top and bottom
    // ones 500 up or down; a corner lamp does both.
    EXPECT_EQ(GCRoundLight::spreadPlace(0), Vec2(666, 874));
    EXPECT_EQ(GCRoundLight::spreadPlace(6), Vec2(1458, 374));
    EXPECT_EQ(GCRoundLight::spreadPlace(12), Vec2(666, -126));
    EXPECT_EQ(GCRoundLight::spreadPlace(18), Vec2(-126, 374));
    const std::pair<int, Vec2> corners[] = {{4, {1458, 874}}, {8, {1458, -126}}, {16, {-126, -126}}, {20, {-126, 874}}};
    for (const auto& [position, place] : corners)
        EXPECT_EQ(GCRoundLight::spreadPlace(position), place) << position;
    // A wheel in the middle of a wide screen sends its side lamps that much further.
    EXPECT_EQ(GCRoundLight::spreadPlace(18, 145), Vec2(-271, 374));
    // The extra 145 widens x alone: 1458 becomes 1603, while y stays at -126.
    EXPECT_EQ(GCRoundLight::spreadPlace(8, 145), Vec2(1603, -126));
    EXPECT_EQ(GCRoundLight::spreadPlace(0, 145), Vec2(666, 874));
}

TEST(CarRows, ThreeCarsStandOnOneRowAndEightOnTwo)
{
    const auto labels = [](const std::vector<GCCarWinEx::Place>& places) {
        std::vector<Vec2> points;
        for (const auto& place : places)
            points.push_back(place.label);
        return points;
    };
    const auto three = GCCarWinEx::layout(3);
    // The labels stand 280 apart, centred on 667.
    EXPECT_THAT(labels(three), ElementsAre(Vec2(387, 148), Vec2(667, 148), Vec2(947, 148)));
    EXPECT_EQ(three.front().car, Vec2(-16, -4));
    EXPECT_EQ(three.back().car, Vec2(16, -4));

    const auto eight = GCCarWinEx::layout(8);
    // Stops here when the size is wrong, since the lines below index up to 7.
    ASSERT_EQ(eight.size(), 8u);
    EXPECT_NEAR(eight[0].label.x, 87.83f, 0.01f);
    EXPECT_EQ(eight[0].label.y, 156);
    EXPECT_NEAR(eight[0].car.x, -35.83f, 0.01f);
    // The seventh and eighth cars form the second row, again 280 apart and centred on 667.
    EXPECT_THAT(labels({eight.begin() + 6, eight.end()}), ElementsAre(Vec2(527, 340), Vec2(807, 340)));
    EXPECT_EQ(eight[6].car, Vec2(-8, 7));
    EXPECT_EQ(eight[7].car, Vec2(8, 7));
}

} // namespace

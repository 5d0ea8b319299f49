/*
 * Tests the countdown's text, digit pictures and place as the model goes from betting through
 * closed to the result, with one-second waits between the checks.
 */
#include "GameCars/GCCountdown.h"
#include "client/GameRound/CarRoomFixture.h"

namespace {

class CountdownTest : public CarRoomFixture {
protected:
    std::string shownText() const { return countdown.label()->text(); }

    GCCountdown& countdown = *build(new GCCountdown(0, GCCountdown::kOnPanel, {}));
};

TEST_F(CountdownTest, BlinksAMarkOverTwentySecondsAndCountsBelow)
{
    EXPECT_EQ(countdown.position(), (engine::Vec2{1248, 691}));
    // With 23 seconds the waits leave 22, 21, 20 and 19: the first two show the alternating marks,
    // and numbers begin at 20 itself.
    mModel.beginBet(0, 23);
    const char* expected[] = {"::", ":", "20", "19"};
    for (const char* text : expected) {
        wait(1);
        EXPECT_EQ(shownText(), text);
    }
}

TEST_F(CountdownTest, ChangesItsDigitsWhenBettingClosesAndShowsNoughtAtTheResult)
{
    wait(1);
    closeBetting();
    wait(1);
    EXPECT_EQ(countdown.label()->strip().texture->name(), "image_num_num_18.png");

    showResult({.kind = CarPlaying::kSingle, .positions = {3}});
    wait(1);
    EXPECT_EQ(shownText(), "0");
    EXPECT_EQ(countdown.count(), 0);
    EXPECT_EQ(countdown.label()->strip().texture->name(), "image_num_num_17.png");
    // The nought stands for one check, then the blinking mark returns while the result lasts.
    wait(1);
    EXPECT_EQ(shownText(), ":");
}

TEST_F(CountdownTest, AnUnknownPlaceIsTheWheels)
{
    EXPECT_EQ(build(new GCCountdown(0, 7, {}))->position(), (engine::Vec2{667, 524}));
}

} // namespace

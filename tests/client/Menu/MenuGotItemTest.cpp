/*
 * Checks the timing of the popup for a won item and of the ticket that flies from it: early taps
 * are ignored, a later one starts the flight, and the game layer is told at the end.
 */
#include "Menu/MenuGotItem.h"

#include "Data/StateMng.h"
#include "engine/Sprite.h"
#include "support/RecordingLayer.h"
#include "support/SceneFixture.h"

using namespace testing;

namespace {

constexpr int kTicket = 5;
constexpr engine::Vec2 kTarget{82, 666};

using MenuGotItemTest = SceneFixture;

} // namespace

TEST_F(MenuGotItemTest, OnlyTheFirstTapAfterTheHintStartsTheFlight)
{
    scene().replaceGame(new RecordingLayer(mEvents));
    // The amount exceeds 32 bits, so a narrowed count would show up in the label.
    const auto popup = show(new MenuGotItem(kTicket, 5'000'000'000, kTarget));
    wait(1.3f);
    tap({10, 10});
    wait(2);
    EXPECT_THAT(shownTexts(), UnorderedElementsAre("/5000000000", TextMng::get("MenuGotTicketTips")));

    tap({10, 10});
    wait(0.8f);
    tap({10, 10});
    EXPECT_THAT(mEvents, IsEmpty());
    wait(0.5f);
    EXPECT_FALSE(popup);
    EXPECT_TRUE(mHub.state().checkIsNewProp(kTicket));
    EXPECT_THAT(mEvents, ElementsAre("bag", "avatar mark"));
}

TEST_F(MenuGotItemTest, LeftAloneItFliesAfterItsTimeOut)
{
    const auto popup = show(new MenuGotItem(kTicket, 3, kTarget));
    wait(17.5f);
    EXPECT_TRUE(popup);
    wait(0.4f);
    EXPECT_FALSE(popup);
}

TEST_F(MenuGotItemTest, ATicketWaitsFliesAndRemovesItself)
{
    const auto fly = show(new TicketFly(kTicket, {100, 100}, {300, 100}, 1.2f));
    wait(1.1f);
    EXPECT_THAT(shown<engine::Sprite>(), IsEmpty());
    wait(0.6f);
    // The flight starts after 1.2 seconds; at 1.7 the ticket is about halfway between 100 and 300.
    EXPECT_NEAR(shown<engine::Sprite>().at(0)->position().x, 200, 8);
    wait(0.6f);
    EXPECT_FALSE(fly);
}

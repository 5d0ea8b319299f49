/*
 * Drives the lobby's buttons and menus with simulated touches and a clock the tests can move, and
 * checks the result by the texts, images, sounds and events that come out. A test sets up the data
 * a widget reads, shows the widget, then taps, drags or waits before it looks. Where it matters
 * who gets a touch, a listener is placed beneath the widget first, and mEvents tells whether the
 * touch came through.
 */
#include "Config/Channel.h"
#include "Config/LocalSave.h"
#include "Data/ChatMng.h"
#include "Data/CrateDataMng.h"
#include "Data/ShopItemMng.h"
#include "Part/BeginnerGift.h"
#include "Part/BeginnerGuid.h"
#include "Part/ButtonChat.h"
#include "Part/ButtonCrate.h"
#include "Part/ButtonPray.h"
#include "Part/MarkButton.h"
#include "Part/SideMenu.h"
#include "Part/TextButton.h"
#include "Part/WidgetKit.h"
#include "Protocol/Client.h"
#include "support/SceneFixture.h"

#include <cstdlib>

using namespace testing;

namespace {

constexpr Vec2 kSpot{300, 300};

class ButtonsTest : public SceneFixture {
protected:
    static bool showsImage(const std::string& name)
    {
        return std::ranges::any_of(shown<Sprite>(),
                                   [&](Sprite* sprite) { return sprite->frame().texture->name() == name; });
    }

    static void drag(Vec2 from, Vec2 to)
    {
        stage().press(from);
        stage().drag(to);
        stage().release(to);
    }

    // Call this before showing the widget under test, so that the widget lies above. An entry
    // "beneath" then means that the widget let the touch pass.
    void listenBeneath()
    {
        AddOneByOneTouch(show(new velk::MyNode), true, [this](const Touch&) {
            mEvents.push_back("beneath");
            return true;
        });
    }

    static std::shared_ptr<ChatMsgItem> ownLine(const std::string& text)
    {
        return std::make_shared<ChatMsgItem>(ChatMsgItem{.sender = kSelfUid, .text = text});
    }
};

TEST_F(ButtonsTest, AnOpenSideMenuTakesTheTouchThatClosesIt)
{
    listenBeneath();
    auto menu = show(new SideMenu({}));
    const Vec2 closed = menu->position();
    tap(closed);
    wait(0.3f);
    EXPECT_NEAR(menu->position().x, closed.x - 95, 0.01);
    EXPECT_TRUE(showsImage("image_lobby_side_notice.png"));

    // The first tap outside the menu only closes it and is used up by that. The second finds it
    // closed and reaches the listener.
    tap(kSpot);
    EXPECT_FALSE(menu->isOpen());
    EXPECT_THAT(mEvents, IsEmpty());
    tap(kSpot);
    EXPECT_THAT(mEvents, ElementsAre("beneath"));

    // The second switch comes after 0.1 seconds, sooner than the 0.3 allowed for opening above.
    // The menu must still come back to its closed place and not end up shifted by a part of the
    // slide.
    menu->_onSwitch();
    wait(0.1f);
    menu->_onSwitch();
    wait(0.5f);
    EXPECT_NEAR(menu->position().x, closed.x, 0.01);
    EXPECT_TRUE(showsImage("image_menu_shared_side_menu_arrow.png"));
}

TEST_F(ButtonsTest, AGameMayRefuseToBeLeft)
{
    auto menu = show(new SideMenu([this] {
        mEvents.push_back("asked");
        return false;
    }));
    menu->_onShow();
    wait(0.3f);
    // The count is taken just before the tap, so that frames sent earlier do not matter. A refusal
    // must send nothing and leave the menu open.
    const auto sent = Client::traffic().framesSent;
    tap(shown<TextButton>(menu).back()->toWorld({}));

    EXPECT_THAT(mEvents, ElementsAre("asked"));
    EXPECT_EQ(Client::traffic().framesSent, sent);
    EXPECT_TRUE(menu->isOpen());
}

TEST_F(ButtonsTest, AHintIsRememberedOnlyOnceItIsDismissed)
{
    const auto hint = [](GuidSetting::Where where) {
        return BeginnerGuid::showOnce(scene().menuLayer(), where, kSpot, {});
    };
    // This hint is taken away without being dismissed, so the first turn of the loop must still
    // get one for the same place.
    hint(GuidSetting::WhereChat)->removeFromParent();
    for (const auto where : {GuidSetting::WhereChat, GuidSetting::WhereCloseBet}) {
        ASSERT_TRUE(hint(where));
        tapText(TextMng::get("Okay"));
        EXPECT_FALSE(hint(where));
    }
    EXPECT_EQ(dialogCount(), 0u);
    EXPECT_EQ(LocalSave::Get()->getGuide(), 17);
}

TEST_F(ButtonsTest, AMarkButtonWithoutACallbackIsSilent)
{
    const ButtonInfo3 info{"image_lobby_bt_store.png", 2, kSpot};
    show(new MarkButton(info, {}, false));
    tap(kSpot);
    EXPECT_THAT(sounds(), IsEmpty());

    show(new MarkButton(info, note("pressed"), true));
    tap(kSpot);
    EXPECT_THAT(sounds(), ElementsAre("sound_press_1.mp3"));
    EXPECT_THAT(mEvents, ElementsAre("pressed"));
}

TEST_F(ButtonsTest, TheCrateCountsDownAlikeInEveryTimeZone)
{
    // A zone with a half-hour offset shows up a countdown that is formatted as local time: 61
    // seconds would read 31:01 there instead of 01:01. The C library takes up the new TZ with
    // tzset().
    setenv("TZ", "IST-5:30", 1);
    tzset();
    mHub.crates().add({300, {}});
    mHub.crates().reset(1, 62);
    auto crate = show(new ButtonCrate);
    wait(1.1f);
    EXPECT_THAT(shownTexts(), ElementsAre("01:01"));

    // The waits and this jump add up to 62.1 seconds, just past the 62 the crate needs.
    mClock.advanceSeconds(60);
    wait(1);
    EXPECT_THAT(shownTexts(), ElementsAre(TextMng::get("ButtonCrateClaim")));
    EXPECT_THAT(sounds(), ElementsAre("sound_token_collect.mp3"));
    // Staying claimable must not play the sound again.
    wait(5);
    EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(ButtonsTest, TheLastCrateEndsARunningCountdown)
{
    mHub.crates().add({300, {}});
    mHub.crates().reset(1, 62);
    auto crate = show(new ButtonCrate);
    // The table holds a single crate, so moving on to number 2 leaves nothing to claim. The
    // countdown begun for number 1 must not write over the final text during the wait.
    mHub.crates().reset(2, 0);
    crate->updateTime();
    wait(2);
    EXPECT_THAT(shownTexts(), ElementsAre(TextMng::get("ButtonCrateAllClaimed")));
}

TEST_F(ButtonsTest, TheNewbieOfferCountsDownOnlyOnItsChannels)
{
    const Matcher<Texts> countdown = ElementsAre(StartsWith("01:02:5"));
    // The four channels lie on both sides of each edge: 67 and 70 still belong to the offer, 66
    // and 71 do not. The rest of 3779 seconds is 01:02:59, and the matcher leaves the last digit
    // open because a second or so passes before the text is read.
    const std::pair<int, Matcher<Texts>> cases[] = {{66, IsEmpty()}, {67, countdown}, {70, countdown}, {71, IsEmpty()}};
    for (const auto& [channel, texts] : cases) {
        Version = channel;
        mHub.shop().setNewbieRest(3779);
        auto gift = show(new BeginnerGift(true));
        wait(1.1f);
        EXPECT_THAT(shownTexts(), texts) << channel;
        gift->removeFromParent();
    }
}

TEST_F(ButtonsTest, ThePrayerButtonFollowsThePrayer)
{
    mSelf.fetchTime = velk::Clock::wallSeconds();
    mSelf.prayerWaitSeconds = 2;
    show(new ButtonPray(kSelfUid));
    EXPECT_TRUE(showsImage("image_lobby_bt_pray1.png"));
    wait(3.1f);
    EXPECT_FALSE(showsImage("image_lobby_bt_pray1.png"));
}

TEST_F(ButtonsTest, AChatLineIsCutByCharactersAndGivesWayToAMark)
{
    mSelf.setName("Ann");
    mSelf.vipLevel = 99;
    auto chat = show(placed(new ButtonChat, kSpot));
    chat->showMsg(ownLine("一二三四五六七八九十一二三四五"), 0);
    // Fifteen characters come in and eleven stay. Each of them takes three bytes in UTF-8, so a
    // cut by bytes would fall elsewhere.
    ASSERT_THAT(shownTexts(), ElementsAre("IOAnn: 一二三四五六七八九十一"));
    EXPECT_EQ(shown<Label>().front()->textColor(), (Color{238, 115, 243}));
    // The family would end after its first person, and the flag in half.
    chat->showMsg(ownLine("一二三四五六七八九十👨‍👩‍👧"), 0);
    // The eleventh place falls on the joined emoji, which is dropped whole, so only ten characters
    // stay.
    EXPECT_THAT(shownTexts(), ElementsAre("IOAnn: 一二三四五六七八九十"));
    chat->showMsg(ownLine("一二三四五六七八九十🇨🇳"), 0);
    EXPECT_THAT(shownTexts(), ElementsAre("IOAnn: 一二三四五六七八九十"));

    wait(5.1f);
    EXPECT_THAT(shownTexts(), IsEmpty());
    EXPECT_TRUE(showsImage("image_lobby_red_mark.png"));

    // A move of 4 along one axis is already a drag and keeps the mark. The next one, 3 on both
    // axes, is longer in a straight line, about 4.24, yet counts as a tap, so the axes are
    // measured separately.
    drag(kSpot, kSpot + Vec2{4, 0});
    EXPECT_TRUE(showsImage("image_lobby_red_mark.png"));
    drag(kSpot, kSpot + Vec2{3, 3});
    EXPECT_FALSE(showsImage("image_lobby_red_mark.png"));
}

TEST_F(ButtonsTest, TheChatButtonCannotBeDraggedOffTheScreen)
{
    auto chat = show(placed(new ButtonChat, kSpot));
    drag(kSpot, {500, 600});
    EXPECT_EQ(chat->position(), Vec2(500, 600));
    // A move that would leave the screen is refused as a whole: the button stays where it was and
    // is not pushed to the nearest edge.
    drag({500, 600}, {500, 745});
    EXPECT_EQ(chat->position(), Vec2(500, 600));
}

TEST_F(ButtonsTest, AHiddenOrDisabledChatButtonLetsTouchesThrough)
{
    listenBeneath();
    auto root = show(new velk::MyNode);
    auto* chat = root->addChild(placed(new ButtonChat, kSpot));
    tap(kSpot);
    EXPECT_THAT(mEvents, IsEmpty());

    // The parent is hidden here, not the button itself, so the button has to heed the visibility
    // of the nodes above it.
    root->setVisible(false);
    tap(kSpot);
    root->setVisible(true);
    chat->enabledButton(false);
    tap(kSpot);
    EXPECT_THAT(mEvents, ElementsAre("beneath", "beneath"));
}

} // namespace

/*
 * Opens the dialogs for daily sign-in, level gifts, welfare gifts, crates and activities on data
 * set directly in the hub or the remote configuration. A test then presses a button or closes the
 * dialog, takes the request, and passes a made-up reply to answer(), which waits until it has been
 * handled. The results are read from the hub and from what is on screen, where buttonTexts() also
 * tells whether a button is enabled. Several tests clear the menu layer between dialogs, because
 * the lookups by text or type would otherwise find the old ones too.
 */
#include "Config/RemoteConfig.h"
#include "Data/CrateDataMng.h"
#include "Data/LevelUpInfoMng.h"
#include "Data/SignInData.h"
#include "Menu/LevelGiftItem.h"
#include "Menu/MenuActivity.h"
#include "Menu/MenuBox.h"
#include "Menu/MenuLevelGift.h"
#include "Menu/MenuSignin.h"
#include "Menu/MenuSignin2.h"
#include "Menu/MenuWelfare.h"
#include "Menu/MenuWelfareItem.h"
#include "Part/CellGrid.h"
#include "Part/TextButtonEx.h"
#include "Protocol/GiftMessages.h"
#include "Protocol/PlayerMessages.h"
#include "support/SceneFixture.h"

using namespace testing;

namespace {

/// Messages are no aggregates: this fills one in place.
template <class Message>
Message made(const std::function<void(Message&)>& fill)
{
    // A lambda is no std::function, so Message cannot be deduced and the caller has to name it, as
    // in made<res_sign_in>(...).
    Message message;
    fill(message);
    return message;
}

class DailyDialogs : public SceneFixture {
protected:
    // Level 9 is one short of the gift at level 10, which tests the boundary from below.
    DailyDialogs() { mSelf.level = 9; }

    /// Lets the pump hand the reply to its handler.
    void answer(auto reply)
    {
        mServer.push(std::move(reply));
        wait(0.3f);
    }

    void fillCalendar(size_t days, int today, bool canSign)
    {
        // Each day gets the same 1,000 coins, so a doubled reward can be told by its 2,000.
        mHub.signInDays().assign(days, {0, 0, {{kItemScore, 1000}}});
        mHub.signInDay = today;
        mHub.canSignIn = canSign;
    }

    /// Of the glowing buttons of the cards, and not of the tips over them.
    static std::vector<std::string> buttonTexts()
    {
        // A disabled button is marked with " (off)", so one comparison covers both its text and
        // its state.
        std::vector<std::string> texts;
        for (const TextButtonEx* button : shown<TextButtonEx>())
            texts.push_back(button->label()->text() + (button->item()->isEnabled() ? "" : " (off)"));
        return texts;
    }

    static long countImages(const std::string& name)
    {
        // A sprite may have no texture, so that is checked before the name is read.
        return std::ranges::count_if(shown<engine::Sprite>(), [&](const engine::Sprite* sprite) {
            return sprite->frame().texture && sprite->frame().texture->name() == name;
        });
    }
};

TEST_F(DailyDialogs, AClaimMarksTheDayAndTellsTheHub)
{
    fillCalendar(7, 2, true);
    show(new MenuSignin({}, {}));
    wait(0.5f);
    // Two days are signed so far, hence two marks; the reply's day 3 adds the third below.
    EXPECT_EQ(countImages("image_menu_signin_claimed.png"), 2);
    tapText("Claim");
    mServer.take<req_sign_in>();
    answer(made<res_sign_in>([&](res_sign_in& m) {
        m.result = kResultOk;
        m.today = 3;
    }));

    EXPECT_FALSE(mHub.canSignIn);
    EXPECT_EQ(mHub.signInDay, 3);
    EXPECT_THAT(buttonTexts(), Contains("Claim (off)"));
    EXPECT_EQ(countImages("image_menu_signin_claimed.png"), 3);
    // A day without a VIP mark counts as reached, so its reward shows doubled.
    EXPECT_THAT(shownTexts(), Contains(HasSubstr("Coins: 2,000")));
    EXPECT_THAT(sounds(), Contains("sound_coin.mp3"));
}

TEST_F(DailyDialogs, ARefusedClaimLeavesTheCalendarAsItWas)
{
    // A null tip means that the case makes no claim about the text shown.
    const struct {
        uint8_t result;
        const char* tip;
    } cases[] = {{1, "You have signed in today"}, {3, "(3)"}, {4, nullptr}};
    for (const auto& c : cases) {
        fillCalendar(7, 2, true);
        scene().menuLayer()->removeAllChildren();
        show(new MenuSignin({}, {}));
        wait(0.5f);
        tapText("Claim");
        mServer.take<req_sign_in>();
        answer(made<res_sign_in>([&](res_sign_in& m) {
            m.result = c.result;
            // The refusal carries a day that differs from the hub's 2, so taking it over by
            // mistake would be noticed.
            m.today = 5;
        }));
        EXPECT_TRUE(mHub.canSignIn) << int(c.result);
        EXPECT_EQ(mHub.signInDay, 2);
        EXPECT_THAT(buttonTexts(), Contains("Claim")) << int(c.result);
        if (c.tip) {
            EXPECT_THAT(shownTexts(), Contains(HasSubstr(c.tip)));
        }
    }
}

TEST_F(DailyDialogs, TheMonthlyCalendarClaimsTodayOnceAsItOpens)
{
    fillCalendar(42, 15, true);
    show(new MenuSignin2);
    wait(0.5f);
    // Nothing was tapped: this calendar sends the claim by itself when today can still be signed.
    EXPECT_THAT(mServer.requestIds(), ElementsAre(req_sign_in::kId));
    const CellGrid* calendar = shown<CellGrid>().at(0);
    EXPECT_EQ(calendar->offset(), engine::Vec2(0, 0)) << "from day 15 on, the last rows show";

    mServer.forgetRequests();
    scene().menuLayer()->removeAllChildren();
    // With today already signed, opening sends nothing, and day 4 is early enough for the list to
    // stay at its top.
    fillCalendar(30, 4, false);
    show(new MenuSignin2);
    wait(0.5f);
    EXPECT_THAT(mServer.requestIds(), IsEmpty());
    EXPECT_EQ(shown<CellGrid>().at(0)->offset(), shown<CellGrid>().at(0)->topOffset());
}

TEST_F(DailyDialogs, ADayFromTheWireThatNamesNoDayBreaksNothing)
{
    // Day 200, and later 255 from the reply, lie far beyond the seven entries, so neither may be
    // used as an index unchecked. The claim still has to report its success.
    fillCalendar(7, 200, true);
    show(new MenuSignin({}, {}));
    wait(0.5f);
    tapText("Claim");
    mServer.take<req_sign_in>();
    answer(made<res_sign_in>([&](res_sign_in& m) {
        m.result = kResultOk;
        m.today = 255;
    }));
    EXPECT_THAT(shownTexts(), Contains(HasSubstr("Signed in!")));

    scene().menuLayer()->removeAllChildren();
    fillCalendar(30, 200, false);
    show(new MenuSignin2);
    wait(0.5f);
    EXPECT_THAT(mServer.requestIds(), IsEmpty());
}

TEST_F(DailyDialogs, ALevelGiftCanBeClaimedOnlyAtItsLevelAndOnce)
{
    // The three gifts cover the three states at level 9: within reach, above the level, and
    // already taken.
    mHub.levelUpInfo().gifts = {{0, false, {{kItemScore, 3000}}}, {10, false, {}}, {15, true, {}}};
    show(new MenuLevelGift);
    wait(0.5f);
    EXPECT_THAT(buttonTexts(), ElementsAre("Claim", "At level 10 (off)", "Claimed (off)"));
    // The cards stand 215 apart and the last one needs its full 272, which gives 430 + 272 = 702.
    EXPECT_EQ(shown<CellGrid>().at(0)->contentSize().width, 2 * 215 + 272);

    tapText("Claim");
    // The request names the gift by its level and not by its place in the list.
    EXPECT_EQ(mServer.take<req_get_level_up_gifts>().level, 0);
    answer(made<res_get_level_up_gifts>([&](res_get_level_up_gifts& m) { m.result = 2; }));
    EXPECT_THAT(buttonTexts(), Contains("Claim")) << "a refusal leaves the card as it was";

    tapText("Claim");
    mServer.take<req_get_level_up_gifts>();
    answer(made<res_get_level_up_gifts>([&](res_get_level_up_gifts& m) {
        m.result = kResultOk;
        m.rewards = {{kItemScore, 3000}};
    }));
    EXPECT_TRUE(mHub.levelUpInfo().gifts[0].taken);
    EXPECT_THAT(shownTexts(), Contains(HasSubstr("Coins: 3,000")));
    EXPECT_THAT(buttonTexts(), Contains("Claimed (off)"));
}

TEST_F(DailyDialogs, AWelfareGiftIsCollectedAlsoByClosingAndTellsWhatWasGranted)
{
    res_gift_list gift;
    gift.giftId = 7;
    gift.claimable = 1;
    gift.title = "Gift";
    // Five good items and the spoilt one in front make six entries. If the spoilt one used up a
    // place, fewer good items than the limit would show.
    for (int i = 1; i <= 5; ++i)
        gift.contents.push_back({kItemScore, 1000 * i});
    // A count that is spoilt leaves its item out, and the rest fill the places.
    gift.contents.insert(gift.contents.begin(), {kItemScore, -1});
    const auto dialog = show(new MenuWelfare(gift));
    wait(0.5f);
    EXPECT_EQ(shown<MenuWelfareItem>().size(), MenuWelfare::kMostShown);
    EXPECT_THAT(shownTexts(), Not(Contains(HasSubstr("-1"))));

    // Returning false holds the dialog open, because closing first sends the claim. The dialog
    // goes away once the reply has come.
    EXPECT_FALSE(dialog->onClose());
    EXPECT_EQ(mServer.take<req_gift_get>().giftId, 7);
    answer(made<res_gift_get>([&](res_gift_get& m) {
        m.result = kResultOk;
        // The reply grants 500, an amount the offer never listed, so the text has to come from the
        // reply.
        m.contents = {{kItemScore, 500}};
    }));
    EXPECT_FALSE(dialog);
    EXPECT_THAT(shownTexts(), Contains(HasSubstr("Coins: 500")));

    gift.claimable = 0;
    const auto seen = show(new MenuWelfare(gift));
    wait(0.5f);
    // With nothing to claim, onClose() also returns false, yet the dialog leaves by itself shortly
    // after and sends no request.
    EXPECT_FALSE(seen->onClose());
    wait(0.1f);
    EXPECT_FALSE(seen);
    EXPECT_THAT(mServer.requestIds(), Not(Contains(req_gift_get::kId)));
}

TEST_F(DailyDialogs, TheCurrentCrateCountsDownUntilItMayBeOpened)
{
    CrateDataMng& crates = mHub.crates();
    // Inside this loop the name wait is a number of seconds and hides the fixture's wait().
    for (const int wait : {60, 300, 600})
        crates.add({wait, {{kItemScore, wait}}});
    // Crates are counted from 1 here, so 2 is the second one, and its 75 seconds show as 01:15.
    // The third crate has no such button until its turn comes.
    crates.reset(2, 75);
    show(new MenuBox({}));
    wait(0.5f);
    EXPECT_THAT(buttonTexts(), ElementsAre("Claimed (off)", "01:15 (off)"));
    wait(75);
    EXPECT_THAT(buttonTexts(), ElementsAre("Claimed (off)", "Claim"));

    tapText("Claim");
    mServer.take<req_open_crate>();
    // A refusal still names the crate that waits now.
    answer(made<res_open_crate>([&](res_open_crate& m) {
        m.result = 7;
        m.currentCrate = 3;
        m.secondsLeft = 10;
    }));
    EXPECT_THAT(shownTexts(), Contains(HasSubstr("(7)")));
    // The reply counts from 1 and current() from 0, so crate 3 on the wire becomes 2 here.
    EXPECT_EQ(crates.current(), 2);
    EXPECT_THAT(buttonTexts(), ElementsAre("Claimed (off)", "Claimed (off)", "00:10 (off)"));

    // Crate 0 means that none is waiting any more, so the buttons shown read as claimed.
    crates.reset(0, 0);
    scene().menuLayer()->removeAllChildren();
    show(new MenuBox({}));
    wait(0.5f);
    EXPECT_THAT(buttonTexts(), Each(EndsWith("Claimed (off)")));
}

TEST_F(DailyDialogs, TheCentreShowsOnlyTheActivitiesThatAreOnAndInTime)
{
    // "off" fails by its state and "past" by its time span. "share" and "nothing" are switched on
    // without a time limit and still have to be left out, so two cards remain.
    RemoteConfig::Get()->read(R"({"k_app_url": "", "f_activity": {
        "off": {"state": false, "url": "http://127.0.0.1/a.html", "name": "Off"},
        "past": {"state": true, "url": "http://127.0.0.1/a.html", "time": "2001-01-01 00:00,2001-01-02 00:00"},
        "share": {"state": true, "name": "Share", "url": "http://127.0.0.1/a.html"},
        "nothing": {"state": true, "name": "Nothing", "open": "shop"},
        "code": {"state": true, "name": "Gift Code"},
        "signin": {"state": true, "name": "Sign"}}})");
    fillCalendar(7, 0, true);
    show(new MenuActivity(true));
    wait(0.5f);
    EXPECT_THAT(shownTexts(), AllOf(Contains("Gift Code"), Contains("Sign"), Not(Contains("Share")),
                                    Not(Contains("Nothing")), Not(Contains("Off"))));
    EXPECT_TRUE(shown<CellGrid>().empty()) << "two cards need no scrolling";
    // The configuration is shared by the whole process, so it is reset for the tests that follow.
    RemoteConfig::Reset();
}

} // namespace

TEST_F(DailyDialogs, AGiftsNameStaysOnTheFrontOfItsRibbon)
{
    // The front plate of the ribbon takes the middle 136 of the card, inside its trim.
    constexpr float kPlateHalf = 68;
    mHub.levelUpInfo().gifts = {{0, false, {}}, {25, false, {}}};
    for (int index = 0; index < 2; ++index) {
        auto card = show(new LevelGiftItem(index));
        // The card's first sprite serves as the measure: the name has to lie within 68 to either
        // side of its centre.
        const float middle = shown<engine::Sprite>(card.get()).front()->worldBox().centre().x;
        const engine::Rect name = shown<engine::Label>(card.get()).front()->worldBox();
        EXPECT_GE(name.x, middle - kPlateHalf) << index;
        EXPECT_LE(name.maxX(), middle + kPlateHalf) << index;
        card->removeFromParent();
    }
}

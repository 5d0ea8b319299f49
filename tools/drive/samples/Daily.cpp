/*
 * Builds the sample screens of the daily rewards: crates, activities, the welfare gift, level
 * gifts and sign-in calendars. Small helpers fill `DataMng` or `RemoteConfig` with fixed data and
 * then create the menu, and their arguments make the variants of one screen. The welfare gift is
 * the exception, as its data goes straight to the menu's constructor. The shared data outlives a
 * sample, so the helpers replace or reset it before they fill it.
 */
#include "Config/RemoteConfig.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/CrateDataMng.h"
#include "Data/DataMng.h"
#include "Data/LevelUpInfoMng.h"
#include "Data/SignInData.h"
#include "Menu/MenuActivity.h"
#include "Menu/MenuBox.h"
#include "Menu/MenuLevelGift.h"
#include "Menu/MenuSignin.h"
#include "Menu/MenuSignin2.h"
#include "Menu/MenuWelfare.h"
#include "Protocol/Records.h"
#include "samples/Samples.h"

namespace {

/// A calendar whose first days are claimed, with today's still to claim unless `signedToday`.
void fillCalendar(int days, int today, bool signedToday)
{
    DataMng& hub = *DataMng::Get();
    // Without this, a second sample in the same run would append its days to the first one's.
    hub.signInDays().clear();
    for (int day = 0; day < days; ++day) {
        SignInData& data = hub.signInDays().emplace_back();
        // Days count from 0 here. Every third one from day 1 names a VIP level, its last digit:
        // day 4 gives 4 and day 13 gives 3, while day 10 gives 0, the same as a day without one.
        data.doubleVipLevel = day % 3 == 1 ? day % 10 : 0;
        // The amount grows by 1,000 a day, and the last day of each week pays in tickets instead
        // of coins: day 0 gives 1,000 coins and day 6 gives 7,000 tickets. Days 3, 10, 17 and so
        // on add two tickets as a second reward.
        data.rewards = {{day % 7 == 6 ? kItemTickets : kItemScore, 1'000 * (day + 1)}};
        if (day % 7 == 3)
            data.rewards.push_back({kItemTickets, 2});
    }
    // No day is marked as claimed by itself; the calendar's progress is held in these two values
    // alone.
    hub.signInDay = today;
    hub.canSignIn = !signedToday;
}

/// A player of level 12 who has taken the new player's gift and the first level's.
MenuLevelGift* levelGifts()
{
    DataMng& hub = *DataMng::Get();
    hub.self->level = 12;
    // At level 12 the list covers three cases: gifts already taken at 0 and 5, one reached but not
    // taken at 10, and those from 15 up still out of reach.
    hub.levelUpInfo().gifts = {
        {0, true, {{kItemScore, 3'000}}},
        {5, true, {{kItemScore, 5'000}}},
        {10, false, {{kItemScore, 20'000}, {kItemTickets, 3}}},
        {15, false, {{kItemScore, 80'000}, {kItemTickets, 10}}},
        {20, false, {{kItemScore, 300'000}}},
        {25, false, {{kItemScore, 1'000'000}, {kItemTickets, 30}}},
        {30, false, {{kItemScore, 3'000'000}}},
    };
    return new MenuLevelGift;
}

// Both variants offer the same five rewards; only the claimable flag and the note differ.
MenuWelfare* welfare(bool claimable)
{
    res_gift_list gift;
    gift.giftId = 1;
    gift.claimable = claimable;
    gift.title = "Welcome Gift";
    gift.note = claimable ? "" : "Collected: see you at the weekend!";
    gift.contents = {{kItemScore, 20'000}, {kItemTickets, 3}, {kItemExp, 500}, {kItemVipExp, 10}, {kItemKey, 1}};
    return new MenuWelfare(gift);
}

/// The centre with the activities of `document`'s "f_activity", from the shipped configuration on.
MenuActivity* activities(const char* document)
{
    // Both documents list the sign-in activity, so the calendar is filled as well, with day 2
    // still to claim.
    fillCalendar(7, 2, false);
    RemoteConfig::Get()->read(document);
    return new MenuActivity(false);
}

constexpr const char* kFourActivities = R"({"k_app_url": "http://127.0.0.1/pages/about.html", "f_activity": {
    "signin": {"state": true, "name": "Daily Sign-in", "info": "A reward every day, for seven days.", "action": "Sign in"},
    "code": {"state": true, "name": "Gift Code", "info": "Have a code? Trade it for coins.", "action": "Redeem"},
    "share": {"state": true, "name": "Share", "info": "Tell a friend and win 2,000 coins a day.", "action": "Share",
              "type": 2},
    "rate_gift": {"state": true, "name": "Rate Us", "info": "Rate the game for 5,000 coins.", "action": "Rate"}}})";

// Two entries more than the four above, and these two, "news" and "party", also carry a "url" of
// their own.
constexpr const char* kSixActivities = R"({"k_app_url": "http://127.0.0.1/pages/about.html", "f_activity": {
    "signin": {"state": true, "name": "Daily Sign-in", "info": "A reward every day.", "action": "Sign in"},
    "code": {"state": true, "name": "Gift Code", "info": "Trade a code for coins.", "action": "Redeem"},
    "share": {"state": true, "name": "Share", "info": "Tell a friend.", "action": "Share", "type": 2},
    "rate_gift": {"state": true, "name": "Rate Us", "info": "Rate the game.", "action": "Rate"},
    "news": {"state": true, "name": "News", "info": "What is new in the hall.", "action": "Read",
             "url": "http://127.0.0.1/pages/about.html", "type": 3},
    "party": {"state": true, "name": "Weekend Party", "info": "Double coins all weekend.", "action": "Join",
              "url": "http://127.0.0.1/pages/about.html", "type": 6}}})";

/// The chain of the server's crates, the first two open and the third counting down.
MenuBox* crates(int current, int secondsLeft)
{
    CrateDataMng& crates = DataMng::Get()->crates();
    // The chain is started afresh, then filled, and only then set to its current crate and the
    // seconds left.
    crates.init();
    for (const int wait : {120, 300, 600, 1'200, 1'800})
        crates.add({wait, {{kItemScore, wait * 5}}});
    crates.reset(current, secondsLeft);
    return new MenuBox({});
}

const samples::Area kDaily{
    {"MenuBox", [] { return crates(3, 435); }},
    {"MenuBox.due", [] { return crates(2, 0); }},
    {"MenuActivity", [] { return activities(kFourActivities); }},
    {"MenuActivity.scrolling", [] { return activities(kSixActivities); }},
    {"MenuWelfare", [] { return welfare(true); }},
    {"MenuWelfare.collected", [] { return welfare(false); }},
    {"MenuLevelGift", levelGifts},
    {"MenuSignin",
     [] {
         fillCalendar(7, 2, false);
         return new MenuSignin({}, {});
     }},
    {"MenuSignin.signed",
     [] {
         fillCalendar(7, 4, true);
         return new MenuSignin({}, {});
     }},
    {"MenuSignin2",
     [] {
         // Thirty days, where the `MenuSignin` samples fill seven.
         fillCalendar(30, 9, true);
         return new MenuSignin2;
     }},
};

} // namespace

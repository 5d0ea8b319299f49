/*
 * Feeds JSON documents to the remote configuration, through the fake fetch or straight into
 * read(), and checks the fields, lists and time windows that come out. The configuration is a
 * singleton shared with its users, such as ChatLocalCache, so configure() resets it before reading
 * a document.
 */
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"

#include "Config/LocalConfig.h"
#include "Data/ChatLocalCache.h"
#include "support/FakeJava.h"
#include "velk/Settings.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

RemoteConfig& configure(std::string_view json)
{
    RemoteConfig::Reset();
    RemoteConfig::Get()->read(json);
    return *RemoteConfig::Get();
}

constexpr int64_t atHour(int hour)
{
    // Whole days put the base at midnight, so what remains after dividing by a day is the given
    // hour.
    return 20'000 * kSecondsPerDay + hour * kSecondsPerHour;
}

} // namespace

TEST(RemoteConfig, FailsOnlyWhenNothingArrivesAndPrintsNothing)
{
    FakeJava java;
    LocalConfig::mChosenGateURL = "http://gate/hall.json";
    EXPECT_FALSE(RemoteConfig::Get()->init());

    internal::CaptureStdout();
    // A trailing comma, an array in place of the object, and nesting deep enough to exhaust the
    // stack of a reader that recurses without a limit. Something did arrive each time, so init()
    // succeeds, but no value is taken, not even the chat_use that stands before the bad comma.
    for (const std::string& text :
         {std::string("{\"chat_use\": true,}"), std::string("[true]"), std::string(1'000'000, '[')}) {
        java.serve(LocalConfig::mChosenGateURL, text);
        EXPECT_TRUE(RemoteConfig::Get()->init());
        EXPECT_FALSE(RemoteConfig::Get()->chat_use);
    }
    java.serve(LocalConfig::mChosenGateURL, R"({"k_server_ip": "host:1"})");
    EXPECT_TRUE(RemoteConfig::Get()->init());
    EXPECT_EQ(internal::GetCapturedStdout(), "");
    EXPECT_EQ(RemoteConfig::Get()->k_server_ip, "host:1");

    RemoteConfig::Reset();
    EXPECT_EQ(RemoteConfig::Get()->getStringValue("k_server_ip"), "");
}

TEST(RemoteConfig, AValueOfTheWrongTypeGivesTheDefault)
{
    // The first of two equal keys wins. Text and numbers do not pass for booleans, a string ends
    // at its null character, 2.5 is not cut to 2, and 2147483648, one more than a 32-bit int
    // holds, gives 0 instead of wrapping round.
    const RemoteConfig& config = configure(R"({"lob_act": true, "lob_act": false, "lob_bag": "true", "lob_box": 1,
        "mol_url": 5, "avatar_url": "a\u0000b", "z_charge_feedback": 2.5, "big": 2147483648, "small": -3,
        "k_game_list": [3, "1", 5], "f_activity": [{}], "f_rank2": {"list": []}})");
    EXPECT_TRUE(config.lob_act);
    EXPECT_FALSE(config.lob_bag || config.lob_box);
    // The key is present, but its value 1 is no boolean, so the caller's default comes back.
    EXPECT_TRUE(config.getBoolValue("lob_box", true));
    EXPECT_EQ(config.mol_url + config.avatar_url, "a");
    EXPECT_EQ(config.z_charge_feedback, 0);
    EXPECT_EQ(config.getIntValue("big"), 0);
    EXPECT_EQ(config.getIntValue("small"), -3);
    EXPECT_THAT(config.getGameAccess(), ElementsAre(3, 5));
    EXPECT_THAT(config.getActConfigs(), IsEmpty());
    EXPECT_THAT(config.getRankConfig(), IsEmpty());
}

TEST(RemoteConfig, NoStoreSwitchesOffEveryStoreButton)
{
    const RemoteConfig& config = configure(R"({"k_no_store": true, "lob_shop": true, "lob_newbie": true,
        "lob_vip_store": true, "lob_vip": true, "lob_mail": true})");
    EXPECT_FALSE(config.lob_shop || config.lob_newbie || config.lob_vip_store || config.lob_vip);
    EXPECT_TRUE(config.lob_mail);
}

TEST(RemoteConfig, SkipsBadRankEntriesAndStopsAtABadTab)
{
    const RemoteConfig& config = configure(R"({"f_rank2": [
        {"name": "A", "mark": true, "list": [{"id": "7"}, 4, {"id": 7}, {"id": 8, "name": "n", "vname": "v"}]},
        {"name": "no list"}, {"list": []}, 5, {"name": "late", "list": []}]})");
    EXPECT_THAT(config.getRankConfig(),
                ElementsAre(FieldsAre("A", true, ElementsAre(FieldsAre(7, "NONAME", ""), FieldsAre(8, "n", "v"))),
                            FieldsAre("", false, IsEmpty())));
}

TEST(RemoteConfig, TheFirstAutomaticActivityWithAnInAppPageOpensByItself)
{
    // The number is dropped and takes no index, so "no page" is 0, "browser" is 1 and "first" is
    // 2. The first two are automatic as well, but one has no url and the other opens outside.
    const RemoteConfig& config = configure(R"({"f_activity": {"skipped": 1, "no page": {"auto": true},
        "browser": {"auto": true, "url": "u", "outside": true},
        "first": {"auto": true, "state": true, "name": "n", "info": "i", "action": "a", "url": "u", "type": 2,
                  "open": "shop", "time": "2017-12-1 8:00,2017-12-1 9:00"},
        "second": {"auto": true, "url": "u"}}})");
    ASSERT_EQ(config.mAutoActIndex, 2);
    const ActivityConfig& activity = config.getActConfigs()[2];
    // The end is checked against the begin, one hour later, so the test does not depend on the
    // time zone.
    EXPECT_THAT(activity,
                FieldsAre(true, "first", "n", "i", "a", "u", false, 2, "shop", Gt(0), activity.timeBegin + 3600));
}

TEST(RemoteConfig, ADocumentReadOverAnotherStandsForItAlone)
{
    RemoteConfig& config = configure(R"({"f_rank2": [{"name": "a", "list": []}], "k_game_list": [1],
        "f_activity": {"a": {"auto": true, "url": "u"}}, "f_service": [{"name": "a", "value": "v"}]})");
    // There is no reset in between, so lists that were appended to would hold both documents. The
    // automatic index has to move as well: it was 0 for "a" and is 1 for "b", since "x" has no
    // page.
    config.read(R"({"f_rank2": [{"name": "b", "list": []}], "k_game_list": [2],
        "f_activity": {"x": {}, "b": {"auto": true, "url": "u"}}, "f_service": [{"name": "b", "value": "v"}]})");
    EXPECT_THAT(config.getRankConfig(), ElementsAre(Field(&CRankConfigM::name, "b")));
    EXPECT_THAT(config.getGameAccess(), ElementsAre(2));
    EXPECT_THAT(config.getActConfigs(),
                ElementsAre(Field(&ActivityConfig::key, "x"), Field(&ActivityConfig::key, "b")));
    EXPECT_EQ(config.mAutoActIndex, 1);
    EXPECT_THAT(config.getService(), ElementsAre(FieldsAre("b", "v")));
}

TEST(RemoteConfig, TheSettingsStandInForMissingContacts)
{
    velk::Settings::install({.serviceQQ = "123", .serviceEmail = "a@b"});
    TextMng::getShared()->init("ServiceQQ,客服QQ,Support QQ\nServiceEmail,客服邮箱,Email\n");
    // An entry without a value and a bare number leave no usable contact, so both settings step
    // in, named from the text table. One complete entry, as below, keeps both out.
    EXPECT_THAT(configure(R"({"f_service": [{"name": "Email"}, 3]})").getService(),
                ElementsAre(FieldsAre("客服QQ", "123"), FieldsAre("客服邮箱", "a@b")));
    EXPECT_THAT(configure(R"({"f_service": [{"name": "n", "value": "v"}]})").getService(),
                ElementsAre(FieldsAre("n", "v")));
}

TEST(RemoteConfig, DailyWindowsExcludeTheirEndsAndMayWrapOverMidnight)
{
    // At 8 and at 10 the window from 8 to 10 is closed. A start later than the end wraps, so 22 to
    // 2 holds 23 and 1 but not 3, and equal ends mean the whole day. The two switches differ for
    // 0:0,24:0 and for an empty window: pay is off, edition stays on.
    const struct {
        std::string window;
        int hour;
        bool pay;
        bool edition;
    } cases[] = {{"8:0,10:0", 9, true, true},  {"8:0,10:0", 8, false, false}, {"8:0,10:0", 10, false, false},
                 {"22:0,2:0", 23, true, true}, {"22:0,2:0", 1, true, true},   {"22:0,2:0", 3, false, false},
                 {"8:0,8:0", 8, true, true},   {"0:0,10:0", 5, true, true},   {"0:0,24:0", 5, false, true},
                 {"", 5, false, true}};
    for (const auto& c : cases) {
        RemoteConfig& config = configure(R"({"use_ipay": true, "k_tovramelina": true, "ipay_duration": ")" + c.window +
                                         R"(", "k_tovramelina_duration": ")" + c.window + "\"}");
        // The check writes its result into k_tovramelina itself, so every case starts from a fresh
        // configuration.
        config.checkTovramelina(atHour(c.hour));
        EXPECT_EQ(config.useIPayModule(atHour(c.hour)), c.pay) << c.window << " at " << c.hour;
        EXPECT_EQ(config.k_tovramelina, c.edition) << c.window << " at " << c.hour;
    }

    // A window that covers the whole day does not turn on a switch that the document leaves out.
    RemoteConfig& off = configure(R"({"ipay_duration": "8:0,8:0"})");
    off.checkTovramelina(atHour(1));
    EXPECT_FALSE(off.k_tovramelina || off.useIPayModule(atHour(1)));
}

TEST(RemoteConfig, TheNoticeOpensOnlyWithinItsTime)
{
    EXPECT_TRUE(configure(R"({"notice_auto": true})").shouldShowNotice(1));

    RemoteConfig& config = configure(R"({"notice_auto": true, "notice_time": "2017-12-1 8:00,2017-12-2 8:00"})");
    const auto [start, end] = config.notice_time;
    EXPECT_TRUE(config.shouldShowNotice(start + 1));
    EXPECT_FALSE(config.shouldShowNotice(start) || config.shouldShowNotice(end));
    config.notice_auto = false;
    EXPECT_FALSE(config.shouldShowNotice(start + 1));
}

TEST(RemoteConfig, OnlyACompleteChatConfigChangesTheLimits)
{
    const auto canSend = [](std::string line) { return ChatLocalCache::Get()->canSend(line); };
    const auto configureChat = [](std::string_view json) {
        configure(json);
        ChatLocalCache::Get()->applyRemoteLimit();
    };
    // same_limit_time is missing, so the whole chat_config is discarded; a freq_limit of 1 would
    // have refused the second line.
    configureChat(R"({"chat_config": {"same_limit": 50, "freq_limit": 1, "freq_limit_time": 3600}})");
    EXPECT_FALSE(RemoteConfig::Get()->chat_config.has_value());
    for (const char* line : {"a", "b", "c"})
        EXPECT_TRUE(canSend(line));

    configureChat(
        R"({"chat_config": {"same_limit": 50, "same_limit_time": 1, "freq_limit": 2, "freq_limit_time": 3600}})");
    // Three lines went out within the last 3600 seconds and the limit is now 2, so lines sent
    // before the change count too.
    EXPECT_FALSE(canSend("d"));
}

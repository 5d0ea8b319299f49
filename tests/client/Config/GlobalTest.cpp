/*
 * Covers the client's shared helpers: design size and points, chat masking, credential checks,
 * times and the texts shown to players. Many of them read shared state such as the word list, the
 * texts, the player's data or the clock. Tests that depend on particular contents therefore load
 * them first.
 */
#include "Global.h"

#include "Config/ChatFilter.h"
#include "Config/Const.h"
#include "Config/DesignScreen.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/ItemMng.h"
#include "Data/LevelUpInfoMng.h"
#include "Data/MailMng.h"
#include "Data/StateMng.h"
#include "support/Folders.h"
#include "velk/Clock.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

using testing::ElementsAre;

namespace {

// Const::Decoder works on the bytes in place, so the list is first copied into a buffer that may
// be changed. Each call replaces the list loaded before.
void loadWordList(std::string_view list)
{
    std::vector<char> bytes(list.begin(), list.end());
    Const::Decoder(bytes.data(), bytes.size());
    ChatFilter::Get()->initialize(bytes);
}

} // namespace

TEST(DesignWidth, FollowsTheScreenBetweenItsLimits)
{
    // The width is 750 times the frame's aspect ratio, held between 1334 and 1625. 2160 by 1080
    // gives 1500, 2400 by 1080 would give 1667 and is cut to 1625, and an empty frame falls back
    // to the lower limit.
    const struct {
        engine::Size frame;
        float width;
    } cases[] = {{{1024, 768}, 1334},  {{1920, 1080}, 1334}, {{1334, 750}, 1334}, {{2160, 1080}, 1500},
                 {{2340, 1080}, 1625}, {{2400, 1080}, 1625}, {{0, 0}, 1334}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(designWidth(c.frame), c.width) << c.frame;
}

TEST(DesignPoints, FollowTheDesignSizeAndIgnoreTheEdges)
{
    using ccex::P;
    using engine::Vec2;
    // The screen is 100 wider and 10 higher than the design, which leaves edges of 50 and 5 on
    // each side. The points below are still measured from the design size alone.
    P::resetScreen(1625, 750, 1725, 760);
    EXPECT_EQ(P::middle(), Vec2(812.5, 375));
    EXPECT_EQ(P::top_right(-10, -10), Vec2(1615, 740));
    // An offset may lead outside the design: 750 + 42 = 792.
    EXPECT_EQ(P::middle_top(0, 42), Vec2(812.5, 792));
    EXPECT_EQ(P::middle_right(-5, 1), Vec2(1620, 376));
    EXPECT_EQ(Vec2(P::edge_x(), P::edge_y()), Vec2(50, 5));
}

TEST(ChatFilter, MasksOneAsteriskACharacter)
{
    ChatFilter::Get()->initialize({});
    // The cases below fit a list in which a line's last two bytes are not part of the word, be
    // they dots or carriage returns. That leaves nothing of "x" and "zz", and the closing word has
    // no line end and is not taken.
    loadWordList("Bad..\nx\nzz\n坏蛋\r\r\naa..\nxy..\nxyz..\nunended..");
    // Case is ignored. Matches do not overlap, so "aaa" keeps its last letter, and "xy" is masked
    // before "xyz" can match, which leaves the "z".
    const std::pair<const char*, const char*> cases[] = {{"中BAD, bad", "中***, ***"},
                                                         {"大坏蛋", "大**"},
                                                         {"aaa", "**a"},
                                                         {"xyz", "**z"},
                                                         {"x zz unended", "x zz unended"}};
    for (const auto& [text, masked] : cases)
        EXPECT_EQ(ChatFilter::Get()->filter(text), masked);

    loadWordList("zz..\n");
    EXPECT_EQ(ChatFilter::Get()->filter("bad zz"), "bad **") << "a list read again stands in for the one before";

    // The last argument is where the search starts, so the match at 0 is passed over. An empty
    // needle or a start past the end finds nothing.
    EXPECT_EQ(Find(U"abab", U"AB", 1), 2u);
    EXPECT_EQ(Find(U"ab", U"", 2), std::u32string::npos);
    EXPECT_EQ(Find(U"ab", U"b", 9), std::u32string::npos);
}

// Words match by how their letters look, across widths, scripts and capitals. The mask still
// counts characters and not bytes: three fullwidth letters take nine bytes but become three
// asterisks.
TEST(ChatFilter, ReadsAWordAsANameIsRead)
{
    loadWordList("bad..\n\u0434\u0443\u0440\u0430\u043a..\n");
    const std::pair<const char*, const char*> cases[] = {
        {"\uff22\uff21\uff24!", "***!"},             // fullwidth
        {"b\u0430d", "***"},                         // a Cyrillic letter
        {"\u0414\u0423\u0420\u0410\u041a", "*****"}, // another script's capitals
        {"ba\u0301d", "ba\u0301d"}};                 // an accent shows
    for (const auto& [text, masked] : cases)
        EXPECT_EQ(ChatFilter::Get()->filter(text), masked) << text;
}

TEST(Global, ChecksCredentialsAndNicknames)
{
    // The accepted names have 6 and 18 characters, the shortest and longest allowed.
    for (const char* good : {"abc123", "ABCDEFGHIJKLMNOPQR"})
        EXPECT_TRUE(Global::IsValidUserName(good) && Global::IsValidPassword(good)) << good;
    // The first two are one character too short and one too long; the others hold something
    // besides plain letters and digits. Both checks must refuse every one.
    for (const char* bad : {"abc12", "ABCDEFGHIJKLMNOPQRS", "abc_123", "abc 123", "abcdéf"})
        EXPECT_FALSE(Global::IsValidUserName(bad) || Global::IsValidPassword(bad)) << bad;

    loadWordList("bad..\n");
    // These cannot be constants, because the check also turns the name to small letters in place,
    // even when it refuses it. The last line shows this, and that the accented capital is left
    // alone.
    std::string clean = "GoodÉ";
    std::string banned = "So BAD";
    EXPECT_TRUE(Global::IsValidNickName(clean));
    EXPECT_FALSE(Global::IsValidNickName(banned));
    EXPECT_EQ(clean + banned, "goodÉso bad");
}

TEST(Global, SplitsAndJoinsLines)
{
    EXPECT_THAT(Global::unpack(""), ElementsAre(""));
    // Empty lines are kept, including the one after a closing line break, and an empty text still
    // gives one line.
    EXPECT_THAT(Global::unpack("a\n\nb\n"), ElementsAre("a", "", "b", ""));
    // An empty line at the front is dropped while one in the middle stays, so unpacking the result
    // does not give back the same list.
    EXPECT_EQ(Global::pack({"", "a", "", "b"}), "a\n\nb");
}

TEST(Global, NowFollowsTheServerButTodayFollowsTheDevice)
{
    constexpr int64_t kMidnight = 100 * kSecondsPerDay;
    velk::ManualClock clock(kMidnight);
    EXPECT_EQ(Global::Now(), kMidnight);

    // The server's time is set far from the device's. Now must go on from 5000 as the clock
    // advances, while IsToday still measures by the device's day 100.
    Global::SetNow(5000);
    clock.advanceSeconds(7);
    EXPECT_EQ(Global::Now(), 5007);
    EXPECT_TRUE(Global::IsToday(kMidnight + kSecondsPerDay - 1));
    EXPECT_FALSE(Global::IsToday(kMidnight - 1));
}

TEST(Global, ReadsAndWritesLocalTimes)
{
    // In this notation the sign is reversed, so the zone is eight hours ahead of UTC and 8:00 on
    // the first of December is midnight UTC.
    setenv("TZ", "EAST-8", 1);
    // The C library may keep using the old zone until it is told to read the variable again.
    tzset();
    // Minutes past 59 carry over: 22:119 is 23:59.
    EXPECT_EQ(Global::GetTime("2017-12-1 8:00,2017-12-31 22:119"), (TimeRange{1512086400, 1514735940}));
    // A range without its second time is empty as a whole, whereas GetDayDuration below keeps the
    // start and leaves the end at 0.
    EXPECT_EQ(Global::GetTime("2017-12-1 8:00"), TimeRange{});
    EXPECT_EQ(Global::GetTimeString("%F %R", 1512086400), "2017-12-01 08:00");
    EXPECT_EQ(Global::GetDayDuration("9:30,21:0"), (TimeRange{34200, 75600}));
    EXPECT_EQ(Global::GetDayDuration("22:00"), (TimeRange{79200, 0}));
}

TEST(Global, NamesATimeGapByItsLargestUnit)
{
    TextMng::getShared()->init("BeforeDays_D,%dd\nBeforeHours_D,%dh\nBeforeMins_D,%dm\nBeforeSecs_D,%ds");
    // The gap is rounded down to its largest whole unit, so a second short of a day is still 23
    // hours. A negative gap is shown in seconds.
    const std::pair<int, const char*> cases[] = {{-5, "-5s"},  {59, "59s"},    {60, "1m"},
                                                 {3600, "1h"}, {86399, "23h"}, {172800, "2d"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Global::GetTimeGapString(seconds), text);
}

TEST(Global, ExperiencePastTheLevelShowsAnEmptyBar)
{
    // Level 1 needs 200 experience, as 50 fills a quarter. Exactly 200 fills the bar, and one more
    // empties it.
    EXPECT_EQ(Global::getExpPercent(1, 50), 0.25f);
    EXPECT_EQ(Global::getExpPercent(1, 200), 1);
    EXPECT_EQ(Global::getExpPercent(1, 201), 0);
}

TEST(Global, DescribesRewardsALineEachAsAPlayerReadsThem)
{
    std::stringstream table;
    table << std::ifstream(packagedAssetsFolder() + "/text/text.csv").rdbuf();
    TextMng* texts = TextMng::getShared();
    texts->init(table.str());
    texts->setLangIndex(TextMng::kEnglish);
    ItemMng& items = DataMng::Get()->items();
    // Item 0 lends its name to ids that are not known, which is how item 99 in the pack below
    // comes to be called "Item".
    items.addItemInfo({.id = 0, .name = "Item"});
    items.addItemInfo({.id = 20, .name = "Ticket"});
    // The count is beyond 32 bits, so it would show wrongly if any step narrowed it.
    items.addItemInfo({.id = 21, .name = "Pack", .contents = {{20, 3}, {99, 3'000'000'000}}});
    // The second argument multiplies the count: 3 * 2 = 6.
    EXPECT_EQ(Global::GetDescript(CItemPair{20, 3}, 2), "Ticket: 6");
    EXPECT_EQ(Global::GetDescriptByPid(21), "Ticket: 3\nItem: 3,000,000,000");
    // An item without contents has nothing to describe.
    EXPECT_EQ(Global::GetDescriptByPid(20), "");
    texts->setLangIndex(TextMng::kChinese);
    EXPECT_EQ(Global::GetDescript(CItemPair{20, 1000}, 1), "Ticket：1,000");
}

TEST(Global, MarksWhatThePlayerHasYetToSeeOrTake)
{
    DataMng& data = *DataMng::Get();
    const auto mail = data.mail().addMail();
    EXPECT_TRUE(Global::hasNewMail());
    mail->read = true;
    EXPECT_FALSE(Global::hasNewMail());
    // A mail that has been read still counts as new while its attachment is there.
    mail->hasAttachment = true;
    EXPECT_TRUE(Global::hasNewMail());

    data.levelUpInfo().gifts = {{.level = 5}};
    // A gift for level 5 alone sets no mark, as the player has not reached that level.
    EXPECT_FALSE(Global::hasAvatarMark());
    data.state().onGetNewProp(20);
    EXPECT_TRUE(Global::hasAvatarMark());
    // The mark for the new item is cleared first, so that the next check can succeed only through
    // the level gift.
    data.state().resetNewProp();
    data.self->level = 5;
    EXPECT_TRUE(Global::hasAvatarMark());
}

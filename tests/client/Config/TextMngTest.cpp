/*
 * Checks the table that maps a key to its text in the chosen language, and the formatter that
 * fills printf patterns from typed values. init() reads the records, get() looks one up, and
 * getFmt() formats what it finds.
 */
#include "Config/TextMng.h"

#include <gmock/gmock.h>

TEST(TextMng, ReadsRecordsWithTheirEscapes)
{
    // Both cases of \c give a comma, an unknown escape gives the letter itself, and a lone
    // backslash at a line's end vanishes. A key without a column reads as three dots, but an empty
    // column as empty text.
    TextMng::getShared()->init("ab,x\\Cy,z\nk\\c1,line\\none\\\nk2,\"q\"\\Q\\\\\\z\n\nk3\nk4,first\nk4,second\n"
                               "crlf,text\r\nempty,");
    const std::pair<const char*, const char*> cases[] = {{"ab", "x,y"}, {"k,1", "line\none"}, {"k2", "\"q\"\"\\z"},
                                                         {"k3", "..."}, {"k4", "first"},      {"crlf", "text\r"},
                                                         {"empty", ""}};
    for (const auto& [key, text] : cases)
        EXPECT_EQ(TextMng::get(key), text) << key;
}

TEST(TextMng, ReportsEveryMissingKeyOrColumn)
{
    std::vector<std::string> missing;
    TextMng* table = TextMng::getShared();
    table->setMissingKeyObserver([&](std::string_view key) { missing.emplace_back(key); });
    table->init("both_SD,甲%s%d,%s has %d\nshort,only");
    table->setLangIndex(TextMng::kEnglish);

    // The %s inside the value is not read as a pattern again.
    EXPECT_EQ(TextMng::getFmt("both_SD", std::string("100%s"), 3), "100%s has 3");
    EXPECT_EQ(TextMng::get("short"), "...");
    EXPECT_EQ(TextMng::getFmt("absent_D", 1), "...");
    EXPECT_THAT(missing, testing::ElementsAre("short", "absent_D"));
}

TEST(FormatText, PrintsLikePrintf)
{
    // 2.25 lies exactly between two results and is rounded to the even digit, 2.2.
    EXPECT_EQ(formatText("%02d:%-3s|%.1f%% %lld %x", {7, "a", 2.25f, -5'000'000'000, 255u}),
              "07:a  |2.2% -5000000000 ff");
    const std::string huge(10'000, 'x');
    EXPECT_EQ(formatText("%s!", {huge}), huge + '!');
}

TEST(FormatText, SurvivesPatternsThatDoNotMatchTheirValues)
{
    // The value's own type decides, so %d prints five billion whole, cuts 4.9 to 4 and accepts
    // text.
    EXPECT_EQ(formatText("%d %s %.1f %d %d", {5'000'000'000, 12, 3, 4.9, "text"}), "5000000000 12 3.0 4 text");
    EXPECT_EQ(formatText("%d and %s%s", {1}), "1 and %s%s");
    // Conversions that are not supported are copied as they stand and use up no value.
    EXPECT_EQ(formatText("%n %*d %99999999d 5%", {1}), "%n %*d %99999999d 5%");
}

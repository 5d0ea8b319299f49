#include "velk/Convert.h"
#include "velk/Format.h"
#include "velk/SimpleCSV.h"
#include "velk/UTF8Util.h"

#include <gmock/gmock.h>

#include <climits>

using namespace velk;

TEST(StringToNumber, ReadsTheLeadingNumberAndNeverFails)
{
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"abc", 0}, {"-", 0}, {"  42xyz", 42}, {"+7", 7}, {"0x10", 0}, {"99999999999", INT_MAX}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(StringToNumber<int>(text), number) << text;
    EXPECT_EQ(StringToNumber<unsigned>("-1"), UINT_MAX);
    EXPECT_EQ(StringToNumber<long>(NumToString(LONG_MIN)), LONG_MIN);
    EXPECT_EQ(StringToNumber<float>("1.5e3"), 1500);
    EXPECT_EQ(StringToNumber<float>("1,5"), 1);
}

TEST(Format, HasNoLimitOnLength)
{
    const std::string text(100'000, 'x');
    EXPECT_EQ(format("<%s>%03d", text.c_str(), 7), "<" + text + ">007");
}

TEST(SimpleCSV, SplitsRowsAndStopsAtAMalformedOne)
{
    const struct {
        const char* text;
        bool whole;
        std::vector<SimpleCSV::Row> rows;
    } cases[] = {
        {"", true, {}},
        {"a,b\nc,d\n", true, {{"a", "b"}, {"c", "d"}}},
        {"a\n\nb,", true, {{"a"}, {""}, {"b", ""}}},
        {"\"x,\ny\",z,\"\"\"hi\"\"\"", true, {{"x,\ny", "z", "\"hi\""}}},
        {"a\"b,c\r\n", true, {{"a\"b", "c\r"}}},
        {"a\n\"b\"\r\nc", false, {{"a"}}},
        {"a\nb,\"open", false, {{"a"}}},
    };
    for (const auto& c : cases) {
        SimpleCSV table;
        EXPECT_EQ(table.importFromString(c.text), c.whole) << c.text;
        EXPECT_EQ(table.getRows(), c.rows) << c.text;
    }
}

TEST(SimpleCSV, ASecondImportAppends)
{
    SimpleCSV table;
    table.importFromString("a");
    table.importFromString("b");
    EXPECT_THAT(table.getRows(), testing::ElementsAre(SimpleCSV::Row{"a"}, SimpleCSV::Row{"b"}));
}

TEST(UTF8Util, ConvertsEveryLengthBothWays)
{
    const std::string text = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\xF8\x88\x80\x80\x80";
    const std::u32string units = {'a', 0xE9, 0x4E2D, 0x1F600, 0x200000};
    EXPECT_EQ(UTF8Util::GetShared().toUnicode(text), units);
    EXPECT_EQ(UTF8Util::GetShared().fromUnicode(units), text);
}

TEST(UTF8Util, TakesMalformedTextWithoutReadingPastItsEnd)
{
    const auto& utf8 = UTF8Util::GetShared();
    EXPECT_EQ(utf8.toUnicode("\xC0\x80"), std::u32string(1, 0));
    EXPECT_EQ(utf8.toUnicode(std::string_view("\xE4\xB8\xAD", 2)), std::u32string(1, 0x4E00));
    EXPECT_EQ(utf8.toUnicode("\x80wxyz!"), (std::u32string{0xDF8E7A, '!'}));
}

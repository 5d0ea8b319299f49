/*
 * Covers number parsing, formatting, CSV and UTF-8 conversion, mostly through tables of input and
 * expected result. The edge cases are the point: each parser has a defined answer for bad input.
 * Numbers fall back to what could be read, CSV keeps the rows before the fault and returns false,
 * and UTF-8 puts in replacement characters.
 */
#include "velk/Convert.h"
#include "velk/Format.h"
#include "velk/SimpleCSV.h"
#include "velk/UTF8Util.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>

using namespace velk;

TEST(StringToNumber, ReadsTheLeadingNumberAndNeverFails)
{
    // Leading spaces and a sign are accepted, and reading stops at the first character that does
    // not fit, so "0x10" gives 0. A value too large for the type is clamped.
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"abc", 0}, {"-", 0}, {"  42xyz", 42}, {"+7", 7}, {"0x10", 0}, {"99999999999", INT_MAX}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(StringToNumber<int>(text), number) << text;
    // A negative number wraps round for an unsigned type and is not clamped to zero.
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
    // A newline at the end adds no row, but an empty line is a row with one empty field. Quotes
    // count only at the start of a field, and a carriage return is ordinary text, so one after a
    // closing quote makes the row malformed. The row being read is then dropped.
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
    const std::string text = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF\xEF\xBF\xBD";
    const std::u32string units = {'a', 0xE9, 0x4E2D, 0x1F600, 0x10FFFF, UTF8Util::kReplacement};
    EXPECT_EQ(UTF8Util::GetShared().toUnicode(text), units);
    // A replacement character that was properly encoded in the text does not count as an error.
    EXPECT_EQ(UTF8Util::GetShared().toUnicodeIfWellFormed(text), units) << "a replacement character as written";
    EXPECT_EQ(UTF8Util::GetShared().fromUnicode(units), text);
}

TEST(UTF8Util, ReadsEachIllFormedSequenceAsOneReplacementAndKeepsWhatFollows)
{
    constexpr char32_t R = UTF8Util::kReplacement;
    // A replacement for each maximal subpart: the longest start of a sequence that could still have become a
    // character, or else a single byte.
    const struct {
        // Some literals are split because a hex escape swallows any hex digits that follow, and A,
        // b, c and d are such digits.
        std::string_view bytes;
        std::u32string characters;
    } cases[] = {
        {"cut \xF0\x9F\x91 won", {'c', 'u', 't', ' ', R, ' ', 'w', 'o', 'n'}}, // an emoji cut short
        {"\xF0\x9F\x98\xF0\x9F\x98\xF0\x9F\x98", {R, R, R}},
        {"\x80", {R}},                             // a stray continuation byte
        {"\xBF\xBF", {R, R}},                      // two of them
        {"\xC0\xAF", {R, R}},                      // a lead byte that no character has
        {"\xC1\xBF", {R, R}},                      // likewise
        {"\xE0\x80\x80", {R, R, R}},               // an overlong form
        {"\xF0\x80\x80\x80", {R, R, R, R}},        // another
        {"\xED\xA0\x80", {R, R, R}},               // a surrogate
        {"\xF4\x90\x80\x80", {R, R, R, R}},        // beyond Unicode
        {"\xF5\x80", {R, R}},                      // the lead byte of nothing
        {"\xF8\x88\x80\x80\x80", {R, R, R, R, R}}, // a five-byte form
        {"\xFE\xFF", {R, R}},
        {"\xE4\xB8", {R}}, // cut by the end of the text
        {"\xE4\xB8"
         "A",
         {R, 'A'}},
        {"a\xF1\x80\x80\xE1\x80\xC2"
         "b\x80"
         "c\x80\xBF"
         "d",
         {'a', R, R, R, 'b', R, 'c', R, R, 'd'}},
        {std::string_view("a\0b", 3), {'a', 0, 'b'}},
    };
    // In the long case, F1 80 80 is cut short by E1, E1 80 by C2, and C2 by the letter b, which
    // makes three replacements before the b.
    for (const auto& c : cases) {
        EXPECT_EQ(UTF8Util::GetShared().toUnicode(c.bytes), c.characters) << c.bytes;
        // Well-formedness is read off the expected characters, so a row whose bytes spell out a
        // real replacement character would not fit this table.
        EXPECT_EQ(UTF8Util::GetShared().toUnicodeIfWellFormed(c.bytes).has_value(),
                  std::ranges::find(c.characters, R) == c.characters.end())
            << c.bytes;
    }
}

TEST(UTF8Util, WritesAUnitThatIsNoCharacterAsAReplacement)
{
    // The first and last surrogates, the first value past Unicode, and two far larger ones. Each
    // of the five becomes EF BF BD, and the letters around them survive.
    const std::u32string units = {'a', 0xD800, 0xDFFF, 0x110000, 0x200000, 0xFFFFFFFF, 'b'};
    EXPECT_EQ(UTF8Util::GetShared().fromUnicode(units), "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
                                                        "b");
}

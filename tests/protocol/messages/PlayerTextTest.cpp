#include "Protocol/PlayerText.h"

#include <gtest/gtest.h>

using namespace std::string_literals;
using PlayerText::Lines;

TEST(PlayerText, NamesTheFirstFaultOfAText)
{
    const struct {
        std::string text;
        PlayerText::Fault fault;
    } cases[] = {
        {"Alice", PlayerText::kFine},
        {"一二三", PlayerText::kFine},
        {"Ann Lee", PlayerText::kFine},
        {"\xff", PlayerText::kNotUtf8},
        {"Al\xe4", PlayerText::kNotUtf8},           // cut short
        {"\xc0\xa0", PlayerText::kNotUtf8},         // a space written long
        {"\xed\xa0\x80", PlayerText::kNotUtf8},     // a surrogate
        {"\xf4\x90\x80\x80", PlayerText::kNotUtf8}, // beyond Unicode
        {"\x80"
         "A",
         PlayerText::kNotUtf8},
        {"Al\0ce"s, PlayerText::kControlCharacter},
        {"Al\tce", PlayerText::kControlCharacter},
        {"Al\nce", PlayerText::kControlCharacter},
        {"\x1b[31mAl", PlayerText::kControlCharacter},
        {"Al\u2028ce", PlayerText::kControlCharacter},
        {"Alice\u200b", PlayerText::kInvisibleCharacter},
        {"\u202eecilA", PlayerText::kInvisibleCharacter},
        {"Al\ufeffice", PlayerText::kInvisibleCharacter},
        {"", PlayerText::kBlank},
        {"   ", PlayerText::kBlank},
        {"\u3000\u00a0", PlayerText::kBlank},
        {" Alice", PlayerText::kSpacesAtEnds},
        {"Alice\u3000", PlayerText::kSpacesAtEnds},
    };
    for (const auto& c : cases)
        EXPECT_EQ(int(PlayerText::faultOf(c.text)), int(c.fault)) << c.text;
}

TEST(PlayerText, ALetterMayBreakItsLinesAndNothingElse)
{
    EXPECT_EQ(PlayerText::faultOf("Dear Ann,\nthanks!", Lines::Several), PlayerText::kFine);
    EXPECT_EQ(PlayerText::faultOf("Dear Ann,\r\nthanks!", Lines::Several), PlayerText::kControlCharacter);
    EXPECT_EQ(PlayerText::faultOf("\n \n", Lines::Several), PlayerText::kBlank);
    EXPECT_TRUE(PlayerText::isFault(PlayerText::kBlank));
    EXPECT_FALSE(PlayerText::isFault(3));
}

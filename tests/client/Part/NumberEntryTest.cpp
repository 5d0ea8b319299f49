/*
 * Runs a table of texts through NumberEntry::parse, which yields a number for plain digits with
 * optional blanks around them, and nothing for signs, other characters, blank text or overflow.
 */
#include "Part/NumberEntry.h"

#include <gtest/gtest.h>

TEST(NumberEntry, TakesDigitsThatFitAndRefusesEverythingElse)
{
    const struct {
        const char* text;
        std::optional<int64_t> number;
    } cases[] = {
        {"0", 0},
        {"10000", 10'000},
        {" 42\n", 42},
        {"007", 7},
        {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775808", std::nullopt},
        {"123456789012345678901234567890", std::nullopt},
        {"-5000", std::nullopt},
        {"+5000", std::nullopt},
        {"1e9", std::nullopt},
        {"12abc", std::nullopt},
        {"1 000", std::nullopt},
        {"1.5", std::nullopt},
        {"０１", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    // Overflow is refused, not clamped: INT64_MAX parses and one more does not.
    for (const auto& c : cases)
        EXPECT_EQ(NumberEntry::parse(c.text), c.number) << '"' << c.text << '"';
}

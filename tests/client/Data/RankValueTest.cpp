/*
 * Checks how large rank values are shortened in Chinese and in English. The language is a global
 * of TextMng and has to be set before formatting, since it decides both the steps between units
 * and the unit names.
 */
#include "Config/TextMng.h"
#include "Data/Formatting.h"
#include "support/ClientFixture.h"

using RankValue = ClientFixture;

TEST_F(RankValue, KeepsSixCharactersBeforeItsUnit)
{
    TextMng::getShared()->setLangIndex(TextMng::kChinese);
    // The six characters include the decimal point, and values below a million are written out.
    // The number is cut to that length: 1,234,567 is 123.4567 ten thousands and shows 123.45, and
    // 99,999,999 shows 9999.9 because rounding up would need a seventh character.
    const struct {
        int64_t value;
        const char* shown;
    } cases[] = {{-5, "-5"},
                 {999'999, "999999"},
                 {1'000'000, "100.00万"},
                 {1'234'567, "123.45万"},
                 {10'000'000, "1000.0万"},
                 {99'999'999, "9999.9万"},
                 {250'000'000, "2.5000亿"},
                 {999'990'000'000, "9999.9亿"},
                 {1'000'000'000'000, "1.0000万亿"},
                 {10'000'000'000'000'000, "1.0000亿亿"},
                 {INT64_MAX, "922.33亿亿"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatRankValue(c.value), c.shown) << c.value;
}

TEST_F(RankValue, CountsInThousandsOutsideChinese)
{
    TextMng::getShared()->setLangIndex(TextMng::kEnglish);
    // Units rise by a thousand, but start only at a million. The fourth decimal is rounded, so
    // 1.23456789 becomes 1.2346, whereas cutting to six characters does not round: 9223.372 shows
    // as 9223.3.
    const struct {
        int64_t value;
        const char* shown;
    } cases[] = {{999'999, "999999"},
                 {1'000'000, "1.0000M"},
                 {61'659'000, "61.659M"},
                 {250'000'000, "250.00M"},
                 {1'234'567'890, "1.2346B"},
                 {999'990'000'000, "999.99B"},
                 {1'000'000'000'000, "1.0000T"},
                 {INT64_MAX, "9223.3Q"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatRankValue(c.value), c.shown) << c.value;
}

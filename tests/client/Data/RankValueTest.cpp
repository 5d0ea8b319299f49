#include "Config/TextMng.h"
#include "Data/Formatting.h"
#include "support/ClientFixture.h"

using RankValue = ClientFixture;

TEST_F(RankValue, KeepsSixCharactersBeforeItsUnit)
{
    TextMng::getShared()->setLangIndex(TextMng::kChinese);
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

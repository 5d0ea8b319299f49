/*
 * Checks price and time texts against tables of expected strings. A price depends on the server
 * set in Locz and on the style asked for, so each row is formatted under both servers. Time spans
 * are formatted under an awkward time zone to show that they come from the plain number of
 * seconds.
 */
#include "Data/Formatting.h"
#include "Config/Locz.h"
#include "support/ClientFixture.h"

using Formatting = ClientFixture;

TEST_F(Formatting, PricesFollowTheBuildsCurrencyAndEachScreensForm)
{
    // The same number counts cents overseas and whole yuan on Android, so 12345 is $123.45 or
    // 12345 yuan. The two yuan columns differ in the sign: full width in general, half width on
    // the VIP label. For -5 the minus follows the currency sign and must survive although the
    // whole part is 0.
    const struct {
        int32_t price;
        std::string storeCents, packCents, yuan, vipLabelYuan;
    } cases[] = {{12345, "$123.45", "$123.45", "￥12345", "¥12345"},
                 {6, "$0.06", "$0.06", "￥6", "¥6"},
                 {1999, "$19.99", "$19.99", "￥1999", "¥1999"},
                 {3000, "$30.00", "$30.00", "￥3000", "¥3000"},
                 {0, "$0.00", "$0.00", "￥0", "¥0"},
                 {-5, "$-0.05", "$-0.05", "￥-5", "¥-5"}};
    for (const auto& c : cases) {
        Locz::Get()->server = kServerOverseas;
        EXPECT_EQ(formatPrice(c.price), c.storeCents);
        EXPECT_EQ(formatPrice(c.price, PriceStyle::kPack), c.packCents);
        EXPECT_EQ(formatPrice(c.price, PriceStyle::kVipShopLabel), c.packCents);
        Locz::Get()->server = kServerAndroid;
        EXPECT_EQ(formatPrice(c.price), c.yuan);
        EXPECT_EQ(formatPrice(c.price, PriceStyle::kPack), c.yuan);
        EXPECT_EQ(formatPrice(c.price, PriceStyle::kVipShopLabel), c.vipLabelYuan);
    }
}

TEST_F(Formatting, SpansAreCountedFromTheSecondsWhateverTheTimeZone)
{
    // A zone off the hour by half would show through a time of day.
    setenv("TZ", "Asia/Kolkata", 1);
    // The C library takes up the changed variable here.
    tzset();
    // The largest unit keeps growing instead of wrapping: 3725 seconds are 62:05 or 01:02:05, and
    // three days are 72 hours. A span below zero shows as zero.
    const struct {
        int64_t seconds;
        std::string minutes, hours;
    } cases[] = {{0, "00:00", "00:00:00"},    {59, "00:59", "00:00:59"},   {425, "07:05", "00:07:05"},
                 {3599, "59:59", "00:59:59"}, {3725, "62:05", "01:02:05"}, {259'200, "4320:00", "72:00:00"},
                 {-30, "00:00", "00:00:00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(formatMinutesSeconds(c.seconds), c.minutes) << c.seconds;
        EXPECT_EQ(formatHoursMinutesSeconds(c.seconds), c.hours) << c.seconds;
    }
    // The zone belongs to the whole process and would reach later tests. The checks above do not
    // end the test when they fail, so this point is reached either way.
    unsetenv("TZ");
    tzset();
}

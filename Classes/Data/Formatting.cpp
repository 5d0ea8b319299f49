/*
 * Turns amounts, prices, time spans and ranks into text. The short forms walk a table of units
 * from the largest down and take the first that the amount reaches; smaller amounts keep all their
 * digits. Three separate settings choose the style: the channel for coins, the overseas flag for
 * prices and the language for ranks.
 */
#include "Data/Formatting.h"

#include "Config/Channel.h"
#include "Config/GlobalTime.h"
#include "Config/Locz.h"
#include "Config/TextMng.h"
#include "Data/Lookup.h"
#include "velk/Format.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

namespace {

struct Unit {
    double size;
    const char* name;
};

// Both tables must stay sorted from the largest unit, since the first one that fits is used.
constexpr Unit kDollarUnits[] = {{1e9, "B"}, {1e6, "M"}, {1e3, "k"}};
/// The names are text keys.
constexpr Unit kYuanUnits[] = {{1e8, "UnitYi"}, {1e4, "UnitWan"}};

constexpr size_t kDigitsPerGroup = 3;
constexpr int kCentsPerDollar = 100;

float inUnits(uint64_t amount, const Unit& unit)
{
    return static_cast<float>(static_cast<double>(amount) / unit.size);
}

std::string formatInDollarUnits(uint64_t amount)
{
    for (const Unit& unit : kDollarUnits) {
        if (const float units = inUnits(amount, unit); units >= 1) {
            // The tenths digit decides whether a decimal is shown: 1500 gives "1.5k", while 2040
            // gives "2k".
            const bool hasTenths = static_cast<int64_t>(units * 10) % 10 != 0;
            return velk::format("%.*f%s", hasTenths ? 1 : 0, units, unit.name);
        }
    }
    return std::to_string(amount);
}

std::string formatInYuanUnits(uint64_t amount, bool decimals)
{
    for (const Unit& unit : kYuanUnits) {
        if (const float units = inUnits(amount, unit); units >= 1) {
            // 12,345 is 1.2345 units: "1.23" with decimals, and "1" without, where the cast drops
            // the fraction.
            const std::string number =
                decimals ? velk::format("%0.2f", units) : std::to_string(static_cast<int64_t>(units));
            return number + TextMng::get(unit.name);
        }
    }
    return std::to_string(amount);
}

// Chooses the units of coin amounts only; formatPrice() asks Locz instead.
bool pricesInDollars()
{
    return Channel::is(Channel::kIosFanti, Channel::kGplay1, Channel::kGplay2);
}

} // namespace

std::string formatCoin(uint64_t amount)
{
    return pricesInDollars() ? formatInDollarUnits(amount) : formatInYuanUnits(amount, true);
}

std::string formatCoinNoReserv(uint64_t amount)
{
    return pricesInDollars() ? formatInDollarUnits(amount) : formatInYuanUnits(amount, false);
}

std::string formatCoinWithComma(uint64_t amount)
{
    std::string text = std::to_string(amount);
    // Works from the right, so an insertion never shifts the places still to come: "1234567"
    // becomes "1234,567", then "1,234,567". Stopping at three digits or fewer keeps a comma from
    // the front.
    for (size_t end = text.size(); end > kDigitsPerGroup; end -= kDigitsPerGroup)
        text.insert(end - kDigitsPerGroup, 1, ',');
    return text;
}

std::string formatPrice(int32_t price, PriceStyle style)
{
    if (!Locz::Get()->isOutsea())
        return velk::format(style == PriceStyle::kVipShopLabel ? "¥%d" : "￥%d", price);
    if (style != PriceStyle::kStore)
        return velk::format("$%.2f", static_cast<double>(price) / kCentsPerDollar);
    // The sign goes in front, so that a negative price does not read "$0.-5".
    const int32_t cents = std::abs(price % kCentsPerDollar);
    // Whole arithmetic splits 12345 into 123 and 45, and -5 gives "$-0.05". Taking abs after the
    // division keeps even the lowest int32_t in range.
    return velk::format(price < 0 ? "$-%d.%02d" : "$%d.%02d", std::abs(price / kCentsPerDollar), cents);
}

std::string formatMinutesSeconds(int64_t seconds)
{
    const int64_t rest = std::max<int64_t>(seconds, 0);
    // The casts match %lld on platforms where int64_t is a plain long. 425 seconds give "07:05",
    // and 4325 give "72:05".
    return velk::format("%02lld:%02lld", static_cast<long long>(rest / kSecondsPerMinute),
                        static_cast<long long>(rest % kSecondsPerMinute));
}

std::string formatHoursMinutesSeconds(int64_t seconds)
{
    const int64_t rest = std::max<int64_t>(seconds, 0);
    // 3725 seconds are one hour and 125 seconds, which split into 2 minutes and 5 seconds:
    // "01:02:05".
    return velk::format("%02lld:%02lld:%02lld", static_cast<long long>(rest / kSecondsPerHour),
                        static_cast<long long>(rest % kSecondsPerHour / kSecondsPerMinute),
                        static_cast<long long>(rest % kSecondsPerMinute));
}

std::string getCasinoNameByIndex(int index)
{
    // Read from the text table once, at the first call, so the table must be loaded by then.
    static const std::array names = {TextMng::get("NewbieLevel"), TextMng::get("JuniorLevel"),
                                     TextMng::get("MiddleLevel"), TextMng::get("SeniorLevel")};
    return hasIndex(names, index) ? names[index] : "";
}

std::string formatRankValue(int64_t value)
{
    struct RankUnit {
        int64_t from;
        double size;
        const char* key;
    };
    // From the largest; the names are text keys. Chinese counts in ten thousands, the other languages in thousands.
    static constexpr RankUnit kTenThousands[] = {{10'000'000'000'000'000, 1e16, "UnitYiYi"},
                                                 {1'000'000'000'000, 1e12, "UnitWanYi"},
                                                 {100'000'000, 1e8, "UnitYi"},
                                                 {1'000'000, 1e4, "UnitWan"}};
    static constexpr RankUnit kThousands[] = {{1'000'000'000'000'000, 1e15, "UnitQuadrillion"},
                                              {1'000'000'000'000, 1e12, "UnitTrillion"},
                                              {1'000'000'000, 1e9, "UnitBillion"},
                                              {1'000'000, 1e6, "UnitMillion"}};
    // Counts the point too. The cut drops digits without rounding: 1,234,567 in ten thousands is
    // "123.4567", which becomes "123.45".
    constexpr size_t kMostCharacters = 6;
    const bool chinese = TextMng::getShared()->getLangIndex() == TextMng::kChinese;
    // `from` may lie above the unit's size: ten thousands start only at 1,000,000, so 999,999
    // still shows every digit.
    for (const RankUnit& unit : chinese ? std::span<const RankUnit>(kTenThousands) : kThousands) {
        if (value >= unit.from) {
            std::string number = velk::format("%.4f", static_cast<double>(value) / unit.size);
            if (number.size() > kMostCharacters)
                number.resize(kMostCharacters);
            return number + TextMng::get(unit.key);
        }
    }
    return std::to_string(value);
}

/// Amounts and room levels as the player reads them.
#pragma once

#include <cstdint>
#include <string>

/// A short form: "1.5k", "2M" or "3B" where prices are in dollars, else ten thousands or hundred millions with two
/// decimals.
std::string formatCoin(uint64_t amount);
/// The same, but ten thousands and hundred millions lose their decimals.
std::string formatCoinNoReserv(uint64_t amount);
/// Every digit: "1,234,567".
std::string formatCoinWithComma(uint64_t amount);

/// Which way a price is written. Overseas builds hold cents: the store writes them as dollars and cents, the packs as a
/// fraction of a dollar. Other builds hold whole yuan, with the full-width sign, except on the VIP shop's own label.
enum class PriceStyle { kStore, kPack, kVipShopLabel };

/// A price as this build holds it, cents overseas and whole yuan otherwise: "$123.45", "￥6".
std::string formatPrice(int32_t price, PriceStyle style = PriceStyle::kStore);

/// A span of seconds as a clock shows it, counted from the seconds and never through a time of day: "07:05". The
/// minutes go on past the hour; a negative span shows as nothing left.
std::string formatMinutesSeconds(int64_t seconds);
/// The same with the hours in front: "01:02:05".
std::string formatHoursMinutesSeconds(int64_t seconds);

/// The name of room level 0 to 3; empty for any other.
std::string getCasinoNameByIndex(int index);

/// A ranked value: every digit up to 999,999, then ten thousands, hundred millions, and their multiples, with at
/// most six characters before the unit: "123.45万", "2.5000亿".
std::string formatRankValue(int64_t value);

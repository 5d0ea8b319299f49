/// What the store sells.
#pragma once

#include "Protocol/Records.h"
#include "server/Basics.h"

namespace server::tables {

inline constexpr int64_t kNewbieOfferSeconds = 3 * 24 * 3600;
inline constexpr int64_t kMonthCardDays = 30;
inline constexpr uint32_t kMonthCardDailyScore = 30'000;

/// A coin pack is doubled the first time, a newbie pack is sold once, and a daily pack once a day with a VIP bonus.
/// The last newbie pack is the large one.
enum class Shelf { Coins, Newbie, Daily, MonthCard };

struct Pack {
    uint8_t shopIndex;
    Shelf shelf;
    const char* productId;
    int64_t cents;
    int64_t yuan;
    int64_t score;
    Text tip;
    StoreItem::Badge badge = StoreItem::kBadgeNone;

    /// The score comes first; the VIP experience is the price in that currency.
    std::vector<ItemPair> contents(Edition currency) const;
    int64_t vipBonus(int vipLevel) const;
};

std::vector<Pack> packsOn(Shelf shelf);
const Pack* findPack(int shopIndex);

} // namespace server::tables

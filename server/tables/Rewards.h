/// What players are given, and the items that there are to give.
#pragma once

#include "Protocol/ChatMessages.h"
#include "server/Basics.h"

namespace server::tables {

inline constexpr int64_t kStartingScore = 100'000;

/// Element k is VIP level k. VIP experience counts in the currency of the player's edition: cents overseas, whole yuan
/// at home, as the store prices packs.
const std::vector<VIPClientInfo>& vipLevels(Edition currency);
/// The same VIP level, and the same share of the way to the next, in another currency.
int64_t convertVipExp(int64_t exp, Edition from, Edition to);
/// A month's days for the builds that ask the gate for the configuration named so; a week's for all others.
inline constexpr const char* kMonthOfSignInConfig = "month";
SignInCycle signInCycleOf(std::string_view configName);
const std::vector<SignInClientInfo>& signInDays(SignInCycle cycle);
const std::vector<CrateClientInfo>& crates();
const std::vector<LevelUpClientInfo>& levelGifts();
const std::vector<RedPkgConfigInfo>& redEnvelopes();

/// A gift that the server offers by itself, once to each player, or once a day.
struct WelfareGift {
    uint16_t giftId;
    Text title;
    std::vector<ItemPair> contents;
    bool daily = false;
};
const std::vector<WelfareGift>& welfareGifts();
/// Offered, once a day, to a player who comes to the lobby with fewer coins in hand and in the bank together.
inline constexpr uint16_t kReliefGiftId = 4;
inline constexpr int64_t kReliefBelow = 1'000;

/// A gift code. Each account redeems each code once.
struct GiftCode {
    const char* code;
    uint32_t score;
    uint32_t exp;
    uint32_t tickets;
};
const std::vector<GiftCode>& giftCodes();
/// The length of every code, so that a mistyped one can be told from an unknown one.
inline constexpr size_t kGiftCodeLength = 8;

/// For sharing the app, once a day; for rating it, once.
inline constexpr int64_t kShareReward = 2'000;
inline constexpr int64_t kRatingReward = 5'000;

/// What lottery tickets buy. The stock is what there was before anyone exchanged; a prize of stock 0 is gone.
struct TicketPrize {
    uint16_t prizeId;
    uint8_t vipLevelNeeded;
    uint32_t tickets;
    uint32_t stock;
    Text name;
};
const std::vector<TicketPrize>& ticketPrizes();

/// Those that clients do not have built in.
std::vector<ItemInfo> items(Edition edition);

} // namespace server::tables

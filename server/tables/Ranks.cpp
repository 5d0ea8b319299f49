/*
 * Maps a ranking's id to the account field that it orders by, and reads that field from an account
 * as the number to show.
 */
#include "server/tables/Ranks.h"

#include "server/tables/Rewards.h"

#include <array>

namespace server::tables {
namespace {

constexpr std::array<RankKind, 4> kRanks{{{1, AccountOrder::Score},
                                          {2, AccountOrder::Level},
                                          {3, AccountOrder::VipExp},
                                          {4, AccountOrder::AchievementPoints}}};

} // namespace

const RankKind* rankKind(uint8_t id)
{
    const auto found = std::ranges::find(kRanks, id, &RankKind::id);
    return found == kRanks.end() ? nullptr : &*found;
}

int64_t rankValue(const Account& account, AccountOrder order, Edition currency)
{
    switch (order) {
    case AccountOrder::Score: return account.score;
    case AccountOrder::Level: return account.level;
    // Experience is counted in the account's own currency, so unconverted numbers would differ in
    // scale between editions: VIP level 1 stands at 6 yuan but at 90 cents.
    case AccountOrder::VipExp: return convertVipExp(account.vipExp, account.currency, currency);
    case AccountOrder::AchievementPoints: return account.achievementPoints;
    }
    return 0;
}

} // namespace server::tables

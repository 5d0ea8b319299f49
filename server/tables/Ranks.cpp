#include "server/tables/Ranks.h"

#include <array>

namespace server::tables {
namespace {

constexpr std::array<RankKind, 4> kRanks{{{1, AccountOrder::Score},
                                          {2, AccountOrder::Level},
                                          {3, AccountOrder::VipExp},
                                          {4, AccountOrder::AchievementPoints}}};
/// Coins for the first three places.
constexpr std::array<int64_t, 3> kPrizes{100'000, 50'000, 20'000};

} // namespace

const RankKind* rankKind(uint8_t id)
{
    const auto found = std::ranges::find(kRanks, id, &RankKind::id);
    return found == kRanks.end() ? nullptr : &*found;
}

int64_t rankValue(const Account& account, AccountOrder order)
{
    switch (order) {
    case AccountOrder::Score: return account.score;
    case AccountOrder::Level: return account.level;
    case AccountOrder::VipExp: return account.vipExp;
    case AccountOrder::AchievementPoints: return account.achievementPoints;
    }
    return 0;
}

ItemPair rankPrize(size_t place)
{
    if (place < 1 || place > kPrizes.size())
        return {};
    return {kItemScore, kPrizes[place - 1]};
}

} // namespace server::tables

/*
 * Changes what a player owns and tells the client the new totals. grant sorts an item by its id
 * into an account field, the month card or a bag counter. Experience and VIP experience can raise
 * levels, and the keys and rewards for those go back through grant. Stakes come in through
 * grantExpForStake, which also feeds the achievements. Game unlocks and the month card's end are
 * kept as counters of the player.
 */
#include "server/hall/Grants.h"

#include "Protocol/GameLib.h"
#include "Protocol/PlayerMessages.h"
#include "server/hall/Hall.h"
#include "server/hall/Shop.h"
#include "server/tables/Packs.h"
#include "server/tables/Rewards.h"

namespace server {
namespace {

constexpr int64_t kStakePerExp = 10;
constexpr int64_t kLevelsPerKey = 5;
constexpr int64_t kTopLevel = 999;
constexpr Counter kMonthCardEnd{"month card ends"};

constexpr Counter unlockCounter(GameKind game)
{
    return {"game unlocked", game};
}

// Item ids serve as attribute numbers here, narrowed to eight bits, and the value is the new
// total, not the change.
void reportAttribute(Player& player, uint16_t itemId, int64_t value)
{
    ntf_attr_changed notice;
    notice.attribute = uint8_t(itemId);
    notice.value = value;
    player.send(notice);
}

void addToAttribute(Player& player, ItemPair item, int64_t Account::*attribute)
{
    player.update([&](Account& account) { account.*attribute += item.count; });
    reportAttribute(player, item.itemId, player.account().*attribute);
}

const Achievements& achievements(const Player& player)
{
    return player.hall().controls().achievements;
}

bool hasUseForKeys(const Player& player)
{
    for (int game = 0; game < kGameKindCount; ++game) {
        if (needsKey(player, GameKind(game)))
            return true;
    }
    return false;
}

void addExp(Player& player, int64_t exp)
{
    const Account& account = player.account();
    // Copied before the update, because the reference above is read again afterwards for the new
    // level.
    const int64_t oldLevel = account.level;
    player.update([exp](Account& changed) {
        changed.exp += exp;
        // exp holds only the progress within the current level, so one gain can pass several. If
        // two levels need 100 and 200, a gain of 350 from zero takes both and leaves 50. At the
        // top level it just piles up.
        while (changed.level < kTopLevel && changed.exp >= getExpNeedForLevel(int(changed.level)))
            changed.exp -= getExpNeedForLevel(int(changed.level++));
    });
    if (account.level == oldLevel)
        return reportAttribute(player, kItemExp, account.exp);

    ntf_level_up notice;
    notice.level = uint16_t(account.level);
    notice.exp = account.exp;
    player.send(notice);
    achievements(player).reach(player, Achievements::kHallGroup, Achievements::kLevelReached, account.level);

    // Counts the multiples of five that were passed: from level 4 to 11 gives 11/5 - 4/5 = 2 keys,
    // for levels 5 and 10. They are not given once no locked game is left to open.
    const int64_t keys = account.level / kLevelsPerKey - oldLevel / kLevelsPerKey;
    if (keys > 0 && hasUseForKeys(player))
        grant(player, {kItemKey, keys});
}

void addVipExp(Player& player, ItemPair item)
{
    const int oldLevel = player.account().vipLevel();
    addToAttribute(player, item, &Account::vipExp);

    ntf_vip_level_up notice;
    notice.vipLevel = uint8_t(player.account().vipLevel());
    notice.vipExp = player.account().vipExp;
    if (notice.vipLevel == oldLevel)
        return;

    // Sums the rewards of all levels gained by item, so that the client gets one entry for each
    // item even when several levels are passed at once.
    std::map<uint16_t, int64_t> rewards;
    for (int level = oldLevel + 1; level <= notice.vipLevel; ++level) {
        for (const ItemPair reward : tables::vipLevels(player.account().currency)[level].items())
            rewards[uint16_t(reward.itemId)] += reward.count;
    }
    for (const auto& [itemId, count] : rewards)
        notice.rewards.push_back({itemId, count});
    // The client hears of the new level and its rewards before the grants change its totals.
    player.send(notice);
    grant(player, notice.rewards);
    achievements(player).reach(player, Achievements::kHallGroup, Achievements::kVipReached, notice.vipLevel);
}

void addMonthCards(Player& player, int64_t count)
{
    // New days are added to those left: on day 100, a card ending on day 110 moves to 110 plus the
    // new days, while one that ended on day 90 counts from today.
    player.setCounter(kMonthCardEnd, today() + monthCardDaysLeft(player) + count * tables::kMonthCardDays);
    res_get_month_card_info notice;
    notice.monthCard = Shop(player).monthCard();
    player.send(notice);
}

} // namespace

void grant(Player& player, ItemPair item)
{
    switch (item.itemId) {
    case kItemNone: break;
    case kItemScore:
        player.update([&](Account& account) { account.score += item.count; });
        player.reportScore();
        break;
    case kItemExp: addExp(player, item.count); break;
    case kItemVipExp: addVipExp(player, item); break;
    case kItemAchievementPoints: addToAttribute(player, item, &Account::achievementPoints); break;
    case kItemTickets: addToAttribute(player, item, &Account::tickets); break;
    case kItemMonthCard: addMonthCards(player, item.count); break;
    case kItemKey: addToAttribute(player, item, &Account::keys); break;
    // Any other item is only counted in the bag, and no notice of it is sent from here.
    default: player.setCounter(bagCounter(item.itemId), player.counter(bagCounter(item.itemId)) + item.count);
    }
}

void grant(Player& player, std::span<const ItemPair> items)
{
    for (const ItemPair item : items)
        grant(player, item);
}

void grantExpForStake(Player& player, int64_t stake)
{
    // A remainder is dropped: a stake of 95 gives 9 experience, and one below 10 gives none,
    // though it still counts for the achievements below.
    if (stake >= kStakePerExp)
        addExp(player, stake / kStakePerExp);
    if (stake > 0 && player.game) {
        // Games are numbered from 0, their achievement groups from 1.
        const int group = *player.game + 1;
        achievements(player).add(player, group, Achievements::kTimesPlayed, 1);
        achievements(player).add(player, group, Achievements::kCoinsStaked, stake);
    }
}

int64_t monthCardDaysLeft(const Player& player)
{
    return std::max<int64_t>(0, player.counter(kMonthCardEnd) - today());
}

bool needsKey(const Player& player, GameKind game)
{
    return player.hall().controls().lockedGames[game] && !player.counter(unlockCounter(game));
}

bool unlockWithKey(Player& player, GameKind game)
{
    if (!needsKey(player, game) || player.account().keys < 1)
        return false;
    // A key is spent as a grant of -1, which also reports the keys left.
    player.setCounter(unlockCounter(game), 1);
    grant(player, {kItemKey, -1});
    return true;
}

int64_t today()
{
    return std::chrono::floor<std::chrono::days>(velk::Clock::wall()).count();
}

} // namespace server

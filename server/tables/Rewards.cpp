#include "server/tables/Rewards.h"

namespace server::tables {
namespace {

enum : uint16_t { kItemPouch = 101, kItemChest = 102, kItemHoard = 103 };

/// Opens into score.
struct Treasure {
    uint16_t itemId;
    int64_t score;
    uint8_t vipLevelNeeded;
    Text name;
    Text description;
};

constexpr Treasure kTreasures[] = {
    {kItemPouch, 10'000, 0, {"Coin Pouch", "金币袋"}, {"Open it for 10,000 coins.", "打开可得1万金币。"}},
    {kItemChest, 100'000, 0, {"Coin Chest", "金币箱"}, {"Open it for 100,000 coins.", "打开可得10万金币。"}},
    {kItemHoard, 1'000'000, 3, {"Dragon's Hoard", "龙之宝藏"}, {"Open it for 1,000,000 coins.", "打开可得100万金币。"}},
};

} // namespace

const std::vector<VIPClientInfo>& vipLevels()
{
    static const std::vector<VIPClientInfo> rows = {
        {0, 0, {}},
        {1, 6, {{kItemScore, 10'000}}},
        {2, 50, {{kItemScore, 30'000}}},
        {3, 200, {{kItemScore, 80'000}, {kItemPouch, 2}}},
        {4, 500, {{kItemScore, 150'000}, {kItemPouch, 5}}},
        {5, 1'000, {{kItemScore, 300'000}, {kItemChest, 1}}},
        {6, 2'000, {{kItemScore, 500'000}, {kItemChest, 2}}},
        {7, 5'000, {{kItemScore, 1'000'000}, {kItemChest, 5}}},
        {8, 10'000, {{kItemScore, 2'000'000}, {kItemHoard, 1}}},
        {9, 20'000, {{kItemScore, 4'000'000}, {kItemHoard, 2}}},
        {10, 50'000, {{kItemScore, 10'000'000}, {kItemHoard, 5}}},
    };
    return rows;
}

const std::vector<SignInClientInfo>& signInDays()
{
    static const std::vector<SignInClientInfo> rows = {
        {.rewards = {{kItemScore, 2'000}}},
        {.doubleVipLevel = 1, .rewards = {{kItemScore, 3'000}}},
        {.rewards = {{kItemScore, 5'000}}},
        {.doubleVipLevel = 2, .rewards = {{kItemPouch, 1}}},
        {.rewards = {{kItemScore, 12'000}}},
        {.doubleVipLevel = 3, .rewards = {{kItemScore, 15'000}}},
        {.doubleVipLevel = 5, .rewards = {{kItemScore, 30'000}, {kItemTickets, 5}}},
    };
    return rows;
}

const std::vector<CrateClientInfo>& crates()
{
    static const std::vector<CrateClientInfo> rows = {
        {120, {{kItemScore, 500}}},
        {300, {{kItemScore, 1'000}}},
        {600, {{kItemScore, 2'000}}},
        {1'200, {{kItemScore, 4'000}}},
        {1'800, {{kItemScore, 8'000}, {kItemTickets, 1}}},
    };
    return rows;
}

const std::vector<LevelUpClientInfo>& levelGifts()
{
    static const std::vector<LevelUpClientInfo> rows = {
        {.level = 0, .rewards = {{kItemScore, 3'000}, {kItemPouch, 1}}},
        {.level = 5, .rewards = {{kItemScore, 5'000}}},
        {.level = 10, .rewards = {{kItemScore, 20'000}, {kItemPouch, 1}}},
        {.level = 15, .rewards = {{kItemScore, 80'000}, {kItemTickets, 10}}},
        {.level = 20, .rewards = {{kItemScore, 300'000}, {kItemChest, 1}}},
        {.level = 25, .rewards = {{kItemScore, 1'000'000}, {kItemChest, 3}}},
        {.level = 30, .rewards = {{kItemScore, 3'000'000}, {kItemHoard, 1}}},
    };
    return rows;
}

const std::vector<RedPkgConfigInfo>& redEnvelopes()
{
    static const std::vector<RedPkgConfigInfo> rows = {
        {.kind = kEnvelopeCommon, .score = 10'000},     {.kind = kEnvelopeCommon, .score = 50'000},
        {.kind = kEnvelopeCommon, .score = 100'000},    {.kind = kEnvelopeVip, .score = 200'000},
        {.kind = kEnvelopeVip, .score = 500'000},       {.kind = kEnvelopeVip, .score = 1'000'000},
        {.kind = kEnvelopeTycoon, .score = 2'000'000},  {.kind = kEnvelopeTycoon, .score = 5'000'000},
        {.kind = kEnvelopeTycoon, .score = 10'000'000},
    };
    return rows;
}

const std::vector<TicketPrize>& ticketPrizes()
{
    static const std::vector<TicketPrize> rows = {
        {1, 0, 20, 500, {"Phone Credit 10", "10元话费"}}, {2, 0, 90, 200, {"Phone Credit 50", "50元话费"}},
        {3, 0, 300, 50, {"Headphones", "耳机"}},          {4, 1, 800, 20, {"Smart Watch", "智能手表"}},
        {5, 3, 2'500, 5, {"Laptop", "笔记本电脑"}},       {6, 5, 6'000, 0, {"Game Console", "游戏机"}},
    };
    return rows;
}

const std::vector<WelfareGift>& welfareGifts()
{
    static const std::vector<WelfareGift> rows = {
        {1, {"Welcome Gift", "新手福利"}, {{kItemScore, 20'000}, {kItemPouch, 2}, {kItemTickets, 3}}},
        {2, {"Weekend Bonus", "周末福利"}, {{kItemScore, 50'000}, {kItemChest, 1}}},
        {3, {"Lucky Hour", "幸运时刻"}, {{kItemScore, 8'000}}},
    };
    return rows;
}

const std::vector<GiftCode>& giftCodes()
{
    static const std::vector<GiftCode> rows = {
        {"WELCOME1", 10'000, 0, 0},
        {"LUCKYDAY", 5'000, 200, 2},
    };
    return rows;
}

std::vector<ItemInfo> items(Edition edition)
{
    std::vector<ItemInfo> items;
    for (const Treasure& treasure : kTreasures) {
        ItemInfo& item = items.emplace_back();
        item.itemId = treasure.itemId;
        item.name = treasure.name.in(edition);
        item.description = treasure.description.in(edition);
        item.icon = kItemScore;
        item.vipLevelNeeded = treasure.vipLevelNeeded;
        item.giftable = true;
        item.contents[0] = {kItemScore, treasure.score};
    }
    return items;
}

} // namespace server::tables

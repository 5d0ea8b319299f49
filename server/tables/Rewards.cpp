/*
 * Holds the reward tables and the arithmetic that ties some of them together. The tables handed
 * out by reference are built on the first call and shared by later ones, so a caller must not
 * count on a private copy; items builds a new list on every call. VIP levels come from one list of
 * steps with a column for each currency, and convertVipExp relies on both columns having the same
 * levels. The reward rows name treasures by item id, and items turns those ids into what a client
 * can show and open.
 */
#include "server/tables/Rewards.h"

namespace server::tables {
namespace {

// Reward rows refer to treasures by these ids, and items describes them from kTreasures. A new id
// needs a row there too, or items will not list it.
enum : uint16_t { kItemPouch = 101, kItemChest = 102, kItemHoard = 103 };

/// Opens into score.
struct Treasure {
    uint16_t itemId;
    /// Each its own picture, so that the bag tells them apart.
    uint8_t icon;
    int64_t score;
    // Passed on with the item's description. Of the rows below, only the hoard asks for a level
    // above 0.
    uint8_t vipLevelNeeded;
    Text name;
    Text description;
};

constexpr Treasure kTreasures[] = {
    {kItemPouch, 64, 10'000, 0, {"Coin Pouch", "金币袋"}, {"Open it for 10,000 coins.", "打开可得1万金币。"}},
    {kItemChest, 65, 100'000, 0, {"Coin Chest", "金币箱"}, {"Open it for 100,000 coins.", "打开可得10万金币。"}},
    {kItemHoard,
     66,
     1'000'000,
     3,
     {"Dragon's Hoard", "龙之宝藏"},
     {"Open it for 1,000,000 coins.", "打开可得100万金币。"}},
};

/// What a VIP level costs in all, in both currencies. The cents stand at fifteen to the yuan, so that each pack of the
/// store, which is priced in both, reaches the same level in either.
struct VipStep {
    // Both columns must rise from row to row, since convertVipExp walks up them and divides by the
    // gap between two neighbours.
    int64_t yuan;
    int64_t cents;
    // Unused places stay zeroed, as a step may give fewer than four rewards.
    std::array<ItemPair, 4> rewards;
};

// clang-format off
const VipStep kVipSteps[] = {
    {     0,       0, {}},
    {     6,      90, {{{kItemScore, 10'000}}}},
    {    50,     750, {{{kItemScore, 30'000}}}},
    {   200,   3'000, {{{kItemScore, 80'000}, {kItemPouch, 2}}}},
    {   500,   7'500, {{{kItemScore, 150'000}, {kItemPouch, 5}}}},
    { 1'000,  15'000, {{{kItemScore, 300'000}, {kItemChest, 1}}}},
    { 2'000,  30'000, {{{kItemScore, 500'000}, {kItemChest, 2}}}},
    { 5'000,  75'000, {{{kItemScore, 1'000'000}, {kItemChest, 5}}}},
    {10'000, 150'000, {{{kItemScore, 2'000'000}, {kItemHoard, 1}}}},
    {20'000, 300'000, {{{kItemScore, 4'000'000}, {kItemHoard, 2}}}},
    {50'000, 750'000, {{{kItemScore, 10'000'000}, {kItemHoard, 5}}}},
};
// clang-format on

std::vector<VIPClientInfo> vipRowsIn(Edition currency)
{
    std::vector<VIPClientInfo> rows;
    for (const VipStep& step : kVipSteps) {
        VIPClientInfo row;
        // The rows already built give the level, so a step's place in kVipSteps is its VIP level.
        // Inserting a step in the middle renumbers those after it.
        row.vipLevel = uint8_t(rows.size());
        row.vipExpNeeded = uint32_t(currency == Edition::Overseas ? step.cents : step.yuan);
        std::ranges::copy(step.rewards, row.rewards);
        rows.push_back(row);
    }
    return rows;
}

/// The month's grid shows the first reward of each day, which is its score: the rest comes on the weeks' last days.
std::vector<SignInClientInfo> monthOfSignIns()
{
    constexpr int kDays = 30;
    constexpr int64_t kFirstScore = 2'000;
    constexpr int64_t kScoreStep = 500;
    constexpr int kDaysADoubleLevel = 6;
    constexpr int kDaysAWeek = 7;
    constexpr int64_t kWeeksTickets = 5;
    std::vector<SignInClientInfo> days(kDays);
    for (int i = 0; i < kDays; ++i) {
        SignInClientInfo& day = days[size_t(i)];
        // Whole-number division groups the days by six: days 1 to 6 get level 1, days 7 to 12
        // level 2, and days 25 to 30 level 5.
        day.doubleVipLevel = uint8_t(1 + i / kDaysADoubleLevel);
        // Rises by 500 a day, from 2,000 on day 1 to 2,000 + 500 * 29 = 16,500 on day 30.
        day.rewards[0] = {kItemScore, kFirstScore + kScoreStep * i};
        // The index starts at 0, so the remainder is 6 on days 7, 14, 21 and 28.
        if (i % kDaysAWeek == kDaysAWeek - 1)
            day.rewards[1] = {kItemTickets, kWeeksTickets};
    }
    // Day 30 ends no full week, so its second place is still free. With a day count that is a
    // multiple of seven, this would replace that week's tickets.
    days.back().rewards[1] = {kItemChest, 1};
    return days;
}

} // namespace

const std::vector<VIPClientInfo>& vipLevels(Edition currency)
{
    // Both tables are built on the first call, whichever currency is asked for, and the references
    // stay valid afterwards.
    static const std::vector<VIPClientInfo> inCents = vipRowsIn(Edition::Overseas);
    static const std::vector<VIPClientInfo> inYuan = vipRowsIn(Edition::Domestic);
    return currency == Edition::Overseas ? inCents : inYuan;
}

// Finds the level that the experience reaches in the source currency, then scales what lies beyond
// it by the ratio of the two spans. 100 yuan is level 2, 50 past its start in a span of 150; in
// cents that is 750 + 50 * 2,250 / 150 = 1,500.
int64_t convertVipExp(int64_t exp, Edition from, Edition to)
{
    const std::vector<VIPClientInfo>& source = vipLevels(from);
    const std::vector<VIPClientInfo>& target = vipLevels(to);
    if (from == to || exp <= 0)
        return exp;
    // The same share of the way to the next level, so that the level stays.
    size_t level = 0;
    // Stops at the highest level whose need is met. Experience equal to a level's need counts as
    // having reached it.
    while (level + 1 < source.size() && exp >= int64_t(source[level + 1].vipExpNeeded))
        ++level;
    const size_t next = std::min(level + 1, source.size() - 1);
    // The top level has no next one, so its span would be zero and the division below would fail.
    // The span that led up to it is used instead: 60,000 yuan becomes 750,000 + 10,000 * 450,000 /
    // 30,000 = 900,000 cents.
    const size_t below = next == level ? level - 1 : level;
    const int64_t sourceSpan = int64_t(source[next].vipExpNeeded) - source[below].vipExpNeeded;
    const int64_t targetSpan = int64_t(target[next].vipExpNeeded) - target[below].vipExpNeeded;
    // The division rounds down, so going from cents to yuan can lose a remainder: 100 cents
    // becomes 6 + 10 * 44 / 660 = 6 yuan. The level still holds, but converting back gives 90
    // cents.
    return target[level].vipExpNeeded + (exp - source[level].vipExpNeeded) * targetSpan / sourceSpan;
}

SignInCycle signInCycleOf(std::string_view configName)
{
    // The text must match exactly; an empty name or one in capitals gets the week.
    return configName == kMonthOfSignInConfig ? SignInCycle::Month : SignInCycle::Week;
}

const std::vector<SignInClientInfo>& signInDays(SignInCycle cycle)
{
    // Every day names the VIP level that doubles it: a level of 0 would double it for everyone, while its card,
    // which shows no level then, promises the reward once.
    static const std::vector<SignInClientInfo> week = {
        {.doubleVipLevel = 1, .rewards = {{kItemScore, 2'000}}},
        {.doubleVipLevel = 1, .rewards = {{kItemScore, 3'000}}},
        {.doubleVipLevel = 2, .rewards = {{kItemScore, 5'000}}},
        {.doubleVipLevel = 2, .rewards = {{kItemPouch, 1}}},
        {.doubleVipLevel = 3, .rewards = {{kItemScore, 12'000}}},
        {.doubleVipLevel = 3, .rewards = {{kItemScore, 15'000}}},
        {.doubleVipLevel = 5, .rewards = {{kItemScore, 30'000}, {kItemTickets, 5}}},
    };
    static const std::vector<SignInClientInfo> month = monthOfSignIns();
    return cycle == SignInCycle::Month ? month : week;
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
    // Levels rise in steps of five from 0, the first gift being open from the lowest level.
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
    // Three amounts for each of the three kinds, with every amount of a kind above those of the
    // kind before it.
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
    // Each row gives the id, VIP level, tickets, stock and name. Exchanges are recorded and
    // counted by id in TicketStore, so a new prize under an old id would inherit the old one's
    // count. The last row starts with a stock of 0 and so is listed as gone.
    static const std::vector<TicketPrize> rows = {
        {1, 0, 20, 500, {"Phone Credit 10", "10元话费"}}, {2, 0, 90, 200, {"Phone Credit 50", "50元话费"}},
        {3, 0, 300, 50, {"Headphones", "耳机"}},          {4, 1, 800, 20, {"Smart Watch", "智能手表"}},
        {5, 3, 2'500, 5, {"Laptop", "笔记本电脑"}},       {6, 5, 6'000, 0, {"Game Console", "游戏机"}},
    };
    return rows;
}

const std::vector<WelfareGift>& welfareGifts()
{
    // A gift without the closing flag is given once to each player; the relief gift alone is
    // marked daily.
    static const std::vector<WelfareGift> rows = {
        {1, {"Welcome Gift", "新手福利"}, {{kItemScore, 20'000}, {kItemPouch, 2}, {kItemTickets, 3}}},
        {2, {"Weekend Bonus", "周末福利"}, {{kItemScore, 50'000}, {kItemChest, 1}}},
        {3, {"Lucky Hour", "幸运时刻"}, {{kItemScore, 8'000}}},
        {kReliefGiftId, {"Helping Hand", "救济金"}, {{kItemScore, 10'000}}, true},
    };
    return rows;
}

const std::vector<GiftCode>& giftCodes()
{
    // After the code come score, experience and tickets. A new code must have exactly
    // kGiftCodeLength characters, as mistyped ones are told apart by their length.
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
        // The reference holds only until the next emplace_back, which may move the list's
        // elements, so each item is filled within its own turn.
        ItemInfo& item = items.emplace_back();
        item.itemId = treasure.itemId;
        item.name = treasure.name.in(edition);
        item.description = treasure.description.in(edition);
        item.icon = treasure.icon;
        item.vipLevelNeeded = treasure.vipLevelNeeded;
        item.giftable = true;
        // One entry is enough, as a treasure opens into score alone; the other places keep their
        // defaults.
        item.contents[0] = {kItemScore, treasure.score};
    }
    return items;
}

} // namespace server::tables

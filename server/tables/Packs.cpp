/*
 * Keeps the store's fixed list of packs and answers questions about it. A caller finds packs by
 * shelf or by shop index, then asks the pack it found what it delivers and what a VIP level adds.
 * packsOn hands out copies, while findPack points into the list itself, which lasts as long as the
 * program.
 */
#include "server/tables/Packs.h"

namespace server::tables {
namespace {

constexpr int64_t kBonusPercentPerVipLevel = 10;

// clang-format off
constexpr Pack kPacks[] = {
    { 1, Shelf::Coins,     "coins_1",     99,   6,    60'000, {"A handful", "一小把"}},
    { 2, Shelf::Coins,     "coins_2",    499,  30,   315'000, {"5% extra", "多送5%"}},
    { 3, Shelf::Coins,     "coins_3",    999,  68,   748'000, {"10% extra", "多送10%"}, StoreItem::kBadgeFirst},
    { 4, Shelf::Coins,     "coins_4",  1'999, 128, 1'472'000, {"15% extra", "多送15%"}},
    { 5, Shelf::Coins,     "coins_5",  4'999, 328, 3'936'000, {"20% extra", "多送20%"}, StoreItem::kBadgeSecond},
    { 6, Shelf::Coins,     "coins_6",  9'999, 648, 8'424'000, {"30% extra", "多送30%"}, StoreItem::kBadgeThird},
    {11, Shelf::Newbie,    "newbie_1",    99,   6,   180'000, {"Triple coins", "三倍金币"}},
    {12, Shelf::Newbie,    "newbie_2",   299,  18,   540'000, {"Triple coins", "三倍金币"}},
    {13, Shelf::Newbie,    "newbie_3",   499,  30,   900'000, {"Triple coins", "三倍金币"}},
    {14, Shelf::Newbie,    "newbie_4",   999,  68, 2'040'000, {"Triple coins", "三倍金币"}},
    {21, Shelf::Daily,     "daily_1",     99,   6,    70'000, {"Once a day", "每日一次"}},
    {22, Shelf::Daily,     "daily_2",    499,  30,   360'000, {"Once a day", "每日一次"}},
    {23, Shelf::Daily,     "daily_3",  1'999, 128, 1'600'000, {"Once a day", "每日一次"}},
    {31, Shelf::MonthCard, "month_card", 499,  30,   300'000, {"Coins every day", "每天领金币"}},
};
// clang-format on

} // namespace

std::vector<ItemPair> Pack::contents(Edition currency) const
{
    // A 99-cent pack gives 99 VIP experience overseas and 6 at home, the same units that vipLevels
    // counts in.
    std::vector<ItemPair> items = {{kItemScore, score}, {kItemVipExp, currency == Edition::Overseas ? cents : yuan}};
    if (shelf == Shelf::MonthCard)
        items.push_back({kItemMonthCard, 1});
    return items;
}

int64_t Pack::vipBonus(int vipLevel) const
{
    // Multiplying before dividing keeps the whole-number result from losing coins early: 70,000 at
    // VIP level 3 gives 70,000 * 3 * 10 / 100 = 21,000, and level 0 gives nothing.
    return score * vipLevel * kBonusPercentPerVipLevel / 100;
}

std::vector<Pack> packsOn(Shelf shelf)
{
    std::vector<Pack> packs;
    std::ranges::copy_if(kPacks, std::back_inserter(packs), [shelf](const Pack& pack) { return pack.shelf == shelf; });
    return packs;
}

const Pack* findPack(int shopIndex)
{
    // The index is compared as an int and not cut to the field's eight bits, so 257 finds nothing
    // rather than pack 1.
    const Pack* pack = std::ranges::find(kPacks, shopIndex, &Pack::shopIndex);
    return pack == std::end(kPacks) ? nullptr : pack;
}

} // namespace server::tables

/*
 * Finds packs by shop index across four lists, marks them after a purchase and works out what a
 * purchase credits. Callers ask purchasedContents before onBuyItemOK, since the latter clears the
 * badge that doubles the credit. The newbie countdown is kept as a length and a start time, and is
 * worked out when read.
 */
#include "Data/ShopItemMng.h"

#include "Config/GlobalTime.h"
#include "Data/Lookup.h"
#include "velk/Clock.h"

#include <algorithm>

namespace {

constexpr int kNewbieOfferSeconds = 72 * kSecondsPerHour;

CShopData* findPack(auto& list, int shopIndex)
{
    return findFirst(list, shopIndex, &CShopData::shopIndex);
}

} // namespace

void ShopItemMng::init()
{
    storeList.clear();
    newbieList.clear();
}

// The pointer leads into one of the lists, so it holds only until that list is cleared or grows.
CShopData* ShopItemMng::getItem(int shopIndex)
{
    for (CShopData* pack : {findPack(storeList, shopIndex), findPack(newbieList, shopIndex),
                            findPack(vipStoreList, shopIndex), findPack(monthCardList, shopIndex)}) {
        if (pack)
            return pack;
    }
    return nullptr;
}

void ShopItemMng::onBuyItemOK(int shopIndex)
{
    if (CShopData* storePack = findPack(storeList, shopIndex)) {
        if (storePack->badge == CShopData::kFirstBuyDoubled)
            storePack->badge = CShopData::kNoBadge;
    } else if (CShopData* newbiePack = findPack(newbieList, shopIndex)) {
        newbiePack->bought = true;
        setNewbieRest(kNewbieOfferSeconds);
    } else if (CShopData* vipPack = findPack(vipStoreList, shopIndex)) {
        vipPack->bought = true;
    }
    changed.emit();
}

std::vector<CItemPair> ShopItemMng::purchasedContents(int shopIndex, int vipLevel)
{
    const CShopData* pack = getItem(shopIndex);
    if (!pack)
        return {};
    // A copy, so that raising the first count leaves the listed pack unchanged.
    std::vector<CItemPair> contents = pack->contents;
    if (contents.empty())
        return contents;

    const CVipStoreData* daily = findFirst(vipStoreList, shopIndex, &CShopData::shopIndex);
    // Doubling rules out the VIP bonus. Otherwise level 3 reads element 2: a first count of 100
    // with 20 there credits 120.
    if (pack->badge == CShopData::kFirstBuyDoubled)
        contents.front().count *= 2;
    else if (daily && hasIndex(daily->amountByVipLevel, vipLevel - 1))
        contents.front().count += daily->amountByVipLevel[size_t(vipLevel - 1)];
    return contents;
}

NewbieOffer ShopItemMng::newbieOffer(size_t index) const
{
    if (index >= newbieList.size() || newbieList[index].bought)
        return NewbieOffer::Bought;
    const bool isLarge = index + 1 == newbieList.size();
    // Of three packs, buying 0 leaves 1 for sale and excludes 2, while buying 2 excludes 0 and 1.
    // An empty list has returned above, so back() has an element.
    if (newbieList.back().bought || (isLarge && std::ranges::any_of(newbieList, &CShopData::bought)))
        return NewbieOffer::Excluded;
    return NewbieOffer::ForSale;
}

bool ShopItemMng::isNewbieAvailible() const
{
    for (size_t index = 0; index < newbieList.size(); ++index) {
        if (newbieOffer(index) == NewbieOffer::ForSale)
            return true;
    }
    return false;
}

bool ShopItemMng::hasFirstDouble() const
{
    return findFirst(storeList, CShopData::kFirstBuyDoubled, &CShopData::badge) != nullptr;
}

void ShopItemMng::setNewbieRest(int seconds)
{
    mNewbieRest = seconds;
    mNewbieStart = velk::Clock::wallSeconds();
}

int ShopItemMng::getNewbieRest()
{
    const int64_t elapsed = velk::Clock::wallSeconds() - mNewbieStart;
    // Storing the 0 ends the countdown for good: 100 seconds set at 1000 read as 60 at 1040, and
    // once read as 0 they stay 0 even if the clock is put back.
    if (elapsed >= mNewbieRest)
        mNewbieRest = 0;
    return mNewbieRest == 0 ? 0 : static_cast<int>(mNewbieRest - elapsed);
}

#include "Data/ShopItemMng.h"

#include "Config/GlobalTime.h"
#include "Data/Lookup.h"
#include "velk/Clock.h"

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
    if (elapsed >= mNewbieRest)
        mNewbieRest = 0;
    return mNewbieRest == 0 ? 0 : static_cast<int>(mNewbieRest - elapsed);
}

/// Every pack that the player can buy, and the countdown of the newbie offer.
#pragma once

#include "Data/CItemPair.h"
#include "Signal.h"

#include <string>
#include <vector>

struct CShopData {
    static constexpr int kNoBadge = 0;
    static constexpr int kFirstBuyDoubled = 16;

    /// The pack's id in orders.
    int shopIndex = 0;
    /// Cents overseas, otherwise whole yuan.
    int price = 0;
    /// 1 to 3 is a corner picture; or one of the two above.
    int badge = kNoBadge;
    /// The pack's name in the app stores.
    std::string productId;
    std::string tip;
    std::vector<CItemPair> contents;
    /// A newbie pack is bought once, and a VIP pack once a day.
    bool bought = false;
};

struct CVipStoreData : CShopData {
    /// Element k is for VIP level k + 1.
    std::vector<int64_t> amountByVipLevel;
};

/// Whether a newbie pack is still to be had, and if not, why.
enum class NewbieOffer { ForSale, Bought, Excluded };

class ShopItemMng {
public:
    /// Empties the store and newbie lists. The rest stays until the lobby loads it again.
    void init();
    void clearVipStoreList() { vipStoreList.clear(); }

    /// Looks in the store, newbie, VIP and month-card lists in turn. Null when none has the pack.
    CShopData* getItem(int shopIndex);
    /// Shows a verified purchase in the lists, until the server sends them again.
    void onBuyItemOK(int shopIndex);
    /// What a purchase of the pack credits, asked before the purchase is shown in the lists: its contents, whose first
    /// item the pack's first purchase doubles and a daily pack raises by the bonus of that VIP level.
    std::vector<CItemPair> purchasedContents(int shopIndex, int vipLevel);

    bool hasFirstDouble() const;
    /// The newbie offer is its last pack, the large one, alone, or else the others, each once. A pack beyond the list
    /// counts as bought.
    NewbieOffer newbieOffer(size_t index) const;
    /// Some newbie pack is still to be had.
    bool isNewbieAvailible() const;

    void setNewbieRest(int seconds);
    /// Seconds left of the countdown. Once it has been read as 0, it stays so until it is set again.
    int getNewbieRest();

    /// A purchase has changed the packs' marks.
    Signal<> changed;

    std::vector<CShopData> monthCardList;
    std::vector<CShopData> storeList;
    std::vector<CShopData> newbieList;
    std::vector<CVipStoreData> vipStoreList;

private:
    int mNewbieRest = 0;
    /// When mNewbieRest was set, by the device's clock.
    int64_t mNewbieStart = 0;
};

/*
 * Registers the shop, VIP, level and month card dialogs. The fill functions write invented goods
 * and player values into the shared DataMng, and a row's lambda calls those it needs before it
 * constructs its dialog, so the data is there from the start. They clear or replace the lists they
 * fill, so opening samples repeatedly or in another order does not pile up rows.
 */
#include "Data/CPlayerDetailInfo.h"
#include "Data/CommonInfoMng.h"
#include "Data/DataMng.h"
#include "Data/ShopItemMng.h"
#include "Data/VipMng.h"
#include "Menu/MenuFeedback.h"
#include "Menu/MenuLevelUp.h"
#include "Menu/MenuLevelUp2.h"
#include "Menu/MenuMCard.h"
#include "Menu/MenuNewbie.h"
#include "Menu/MenuStore.h"
#include "Menu/MenuVip.h"
#include "Menu/MenuVipLevelUp.h"
#include "Menu/MenuVipShop.h"
#include "samples/Samples.h"

namespace {

// Item kinds, the first half of each kind and amount pair in a pack's contents or a reward.
constexpr int kItemScore = 1;
constexpr int kItemExp = 2;
// Joins the pack in monthCardList to monthCardShopIndex; both must hold the same number for the
// dialog's data to agree.
constexpr int kMonthCardPack = 40;

/// Six coin packs, the first ones not yet bought, and the month card's pack.
void fillShop()
{
    ShopItemMng& shop = DataMng::Get()->shop();
    shop.storeList.clear();
    const struct {
        int price;
        int64_t score;
        int badge;
        const char* tip;
    } packs[] = {{99, 60'000, CShopData::kFirstBuyDoubled, "First buy doubled"},
                 {499, 330'000, CShopData::kFirstBuyDoubled, "+10% coins"},
                 {999, 700'000, 1, "+15% coins"},
                 {1999, 1'500'000, 2, "+25% coins"},
                 {4999, 4'000'000, 3, "+35% coins"},
                 {9999, 8'800'000, CShopData::kNoBadge, "+50% coins"}};
    // Indices run from 1 to 6 here, from 20 in the VIP shop, from 30 in the newbie packs, and the
    // month card has 40, so no two packs share one.
    int shopIndex = 1;
    for (const auto& pack : packs)
        shop.storeList.push_back({shopIndex++, pack.price, pack.badge, "", pack.tip, {{kItemScore, pack.score}}});
    shop.monthCardList = {{kMonthCardPack, 499, 0, "", "", {{kItemScore, 300'000}}}};
}

// Makes eleven levels whose amounts double from 100 at level 0 to 102,400 at level 10, and puts
// the player a little way into ownLevel.
void fillVip(int ownLevel)
{
    std::vector<CVipData>& levels = DataMng::Get()->vip().levels;
    levels.clear();
    for (int level = 0; level <= 10; ++level)
        levels.push_back({level, 100 * (1 << level), {}});
    DataMng::Get()->self->vipLevel = ownLevel;
    // The player stands 30 past the previous level's amount: level 3 gives 100 * 4 + 30 = 430,
    // between 400 and 800. Level 0 has no previous level, and its shift would be by -1, so it gets
    // a fixed 40, below the first 100.
    DataMng::Get()->self->vipExp = ownLevel == 0 ? 40 : 100 * (1 << (ownLevel - 1)) + 30;
}

void fillMonthCard(int daysLeft, bool collectable)
{
    // The shop comes first because the card's data names its pack by shop index, and that pack is
    // listed there.
    fillShop();
    CommonInfoMng& card = DataMng::Get()->commonInfo();
    card.monthCardDaysLeft = daysLeft;
    card.monthCardCollectable = collectable;
    card.monthCardInstantScore = 300'000;
    card.monthCardDailyScore = 30'000;
    card.monthCardShopIndex = kMonthCardPack;
}

/// Daily packs whose bonus grows by the level, the second bought today.
void fillVipShop()
{
    ShopItemMng& shop = DataMng::Get()->shop();
    shop.vipStoreList.clear();
    const int prices[] = {99, 299, 499, 999, 1999};
    int shopIndex = 20;
    for (const int price : prices) {
        CVipStoreData pack;
        pack.shopIndex = shopIndex++;
        pack.price = price;
        // Widened before multiplying, so the product is worked out in 64 bits. The 99 pack holds
        // 59,400 coins, and its bonus runs from 5,940 at level 1 to 59,400 at level 10.
        pack.contents = {{kItemScore, int64_t(price) * 600}};
        // Starts at level 1, so entry 0 belongs to level 1 and level 0 has no entry.
        for (int level = 1; level <= 10; ++level)
            pack.amountByVipLevel.push_back(int64_t(price) * 60 * level);
        shop.vipStoreList.push_back(pack);
    }
    // Needs the loop above to have run: entry 1 is the 299 pack, with shop index 21.
    shop.vipStoreList[1].bought = true;
}

/// The four packs, the first one bought.
void fillNewbie()
{
    ShopItemMng& shop = DataMng::Get()->shop();
    shop.newbieList.clear();
    const struct {
        int price;
        int64_t score;
        const char* tip;
    } packs[] = {{99, 100'000, "10 times the coins"},
                 {299, 330'000, "11 times the coins"},
                 {499, 600'000, "12 times the coins"},
                 {999, 1'500'000, "15 times the coins"}};
    int shopIndex = 30;
    for (const auto& pack : packs)
        shop.newbieList.push_back({shopIndex++, pack.price, 0, "", pack.tip, {{kItemScore, pack.score}}});
    shop.newbieList.front().bought = true;
}

const samples::Area kStore{
    {"MenuStore",
     [] {
         fillShop();
         fillVip(2);
         DataMng::Get()->self->score = 1'234'567;
         return new MenuStore;
     }},
    {"MenuVip",
     [] {
         fillVip(3);
         return new MenuVip(false, 0);
     }},
    {"MenuVipLevelUp",
     [] {
         return new MenuVipLevelUp(4, {{kItemScore, 50'000}, {kItemExp, 200}});
     }},
    {"MenuLevelUp", [] { return new MenuLevelUp(5); }},
    {"MenuLevelUp2", [] { return new MenuLevelUp2(12, {}); }},
    {"MenuMCard",
     [] {
         fillMonthCard(12, true);
         return new MenuMCard;
     }},
    {"MenuMCard.collected",
     [] {
         // The same card on its last day, with today's coins already taken.
         fillMonthCard(1, false);
         return new MenuMCard;
     }},
    {"MenuMCard.none",
     [] {
         fillMonthCard(0, false);
         return new MenuMCard;
     }},
    {"MenuMCard.unlisted",
     [] {
         // fillMonthCard lists the pack again through fillShop, so the list must be cleared after
         // it. The card's data then still names index 40, which no listed pack has.
         fillMonthCard(0, false);
         DataMng::Get()->shop().monthCardList.clear();
         return new MenuMCard;
     }},
    {"MenuFeedback", [] { return new MenuFeedback; }},
    {"MenuVipShop",
     [] {
         fillVip(4);
         fillVipShop();
         return new MenuVipShop;
     }},
    {"MenuVipShop.vip0",
     [] {
         // Level 0 lies below the first entry of amountByVipLevel, so this look shows packs to a
         // player who gets no bonus from them.
         fillVip(0);
         fillVipShop();
         return new MenuVipShop;
     }},
    {"MenuNewbie",
     [] {
         fillNewbie();
         return new MenuNewbie;
     }},
};

} // namespace

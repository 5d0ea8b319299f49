/*
 * Builds the sample screens for the bank, the bag and its items. Each entry of the table pairs a
 * name with a function that first writes a known state into the shared `DataMng` and then creates
 * the menu. That state is not put back afterwards, so each function sets what its own menu needs.
 */
#include "Data/BagMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/ItemMng.h"
#include "Menu/MenuBag.h"
#include "Menu/MenuBank.h"
#include "Menu/MenuGive.h"
#include "Menu/MenuProp.h"
#include "Protocol/Records.h"
#include "samples/Samples.h"

namespace {

constexpr int64_t kHeld = 1'234'567;
constexpr int64_t kBanked = 88'000'000;

engine::Node* bank()
{
    CPlayerDetailInfo& self = *DataMng::Get()->self;
    self.score = kHeld;
    self.bankDeposit = kBanked;
    return new MenuBank;
}

/// A pouch that anyone may open and give, and a hoard that needs a VIP level and stays with its owner.
void fillBag(int pouches)
{
    constexpr int kPouch = 101;
    constexpr int kHoard = 103;
    constexpr int kHoardVip = 3;
    ItemMng& items = DataMng::Get()->items();
    // The fields left out keep their defaults: the pouch names no VIP level, and the hoard does
    // not say that it can be sent. Designated initialisers must keep the order in which the struct
    // declares its fields.
    items.addItemInfo({.id = kPouch,
                       .icon = kItemScore,
                       .name = "Coin Pouch",
                       .canSend = true,
                       .text = "Open it for 10,000 coins.",
                       .contents = {{kItemScore, 10'000}}});
    items.addItemInfo({.id = kHoard,
                       .vipLevelNeeded = kHoardVip,
                       .icon = kItemScore,
                       .name = "Dragon's Hoard",
                       .text = "Open it for 1,000,000 coins.",
                       .contents = {{kItemScore, 1'000'000}}});
    CPlayerDetailInfo& self = *DataMng::Get()->self;
    self.tickets = 12;
    self.keys = 1;
    BagMng& bag = DataMng::Get()->bag();
    // Assigning the whole list drops what an earlier sample left. The order matters: the pouches
    // stand at index 2 and the hoard at index 3, the numbers that the MenuProp and MenuGive
    // samples pass.
    bag.items = {{kItemTickets, 12}, {kItemKey, 1}, {kPouch, pouches}, {kHoard, 1}};
}

const samples::Area kBelongings{
    {"MenuBank", bank},
    {"MenuBag",
     [] {
         fillBag(2);
         return new MenuBag(false);
     }},
    {"MenuProp",
     [] {
         fillBag(2);
         return new MenuProp(2, {});
     }},
    {"MenuProp.locked",
     [] {
         fillBag(2);
         return new MenuProp(3, {});
     }},
    {"MenuGive",
     [] {
         fillBag(5);
         return new MenuGive(2, {});
     }},
};

} // namespace

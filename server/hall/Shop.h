/// The packs as one player sees them, and the road from an order to its one credit.
#pragma once

#include "Protocol/PlayerMessages.h"
#include "Protocol/StoreMessages.h"
#include "server/hall/Player.h"

namespace server {

namespace tables {
struct Pack;
}

/// There is no real store to ask, so a receipt is good if it has never been seen before.
class Shop {
public:
    enum Result : uint8_t {
        kNoSuchPack = 1,
        kNoSuchOrder = 2,
        kBadReceipt = 3,
        kAlreadyCredited = 5,
        kNewbiePackGone = 200,
        kDailyPackGone = 201,
        kNoMonthCard = 202,
        kMonthCardTaken = 203,
        /// The newbie offer sells its large pack alone, or else the small ones.
        kNewbieOfferTaken = 204,
    };

    struct OrderReply {
        uint8_t result = kResultOk;
        uint64_t orderId = 0;
    };

    explicit Shop(Player& player) : mPlayer(player) {}

    res_store_items coinPacks() const;
    res_newbie_store_items newbiePacks() const;
    res_vip_store_items dailyPacks() const;
    MonthCardInfo monthCard() const;
    /// Today's score of the month card, once a day while the card runs.
    res_get_month_card collectMonthCard();

    OrderReply openOrder(int shopIndex);
    /// Credits the order if the receipt is good, and tells the client how it went.
    void verify(uint64_t orderId, const std::string& receipt);
    /// For stores that tell the server of a payment, not the client.
    void creditNewestOrder();
    bool isCredited(uint64_t orderId) const;

private:
    StoreItem record(const tables::Pack& pack) const;
    int64_t newbieSecondsLeft() const;
    bool wasBought(const tables::Pack& pack) const;
    uint8_t refusalOf(const tables::Pack& pack) const;
    uint8_t newbieRefusalOf(const tables::Pack& pack) const;
    uint8_t credit(const Order& order, const std::string& receipt);
    void deliver(const tables::Pack& pack);

    Player& mPlayer;
};

} // namespace server

/*
 * Sells packs to one player: it lists the shelves, opens orders, credits them and hands out what
 * was bought. An order is opened if its pack may be sold, credited once with a receipt, and only
 * then delivered. A counter for each pack holds the day of its last purchase, and the badges,
 * limits and first-purchase bonus all follow from it. The month card's daily score has a counter
 * of its own.
 */
#include "server/hall/Shop.h"

#include "server/hall/Grants.h"
#include "server/hall/Hall.h"
#include "server/storage/Secrets.h"
#include "server/tables/Packs.h"

namespace server {

using tables::Pack;
using tables::Shelf;

namespace {

/// Holds the day of the last purchase.
constexpr Counter purchaseCounter(const Pack& pack)
{
    return {"pack bought", pack.shopIndex};
}

/// Holds the day on which the month card's score was last collected.
constexpr Counter kMonthCardDay{"month card collected"};

} // namespace

StoreItem Shop::record(const Pack& pack) const
{
    StoreItem item;
    item.shopIndex = pack.shopIndex;
    // The badge goes with the bonus in deliver: both last until the first purchase of that coin
    // pack.
    item.badge = pack.shelf == Shelf::Coins && !wasBought(pack) ? StoreItem::kBadgeFirstBuyDoubled : pack.badge;
    // An edition that is not known yet is priced in yuan.
    item.price = mPlayer.edition == Edition::Overseas ? pack.cents : pack.yuan;
    item.productId = pack.productId;
    std::ranges::copy(pack.contents(mPlayer.account().currency), item.contents);
    return item;
}

res_store_items Shop::coinPacks() const
{
    res_store_items list;
    for (const Pack& pack : tables::packsOn(Shelf::Coins)) {
        list.packs.push_back(record(pack));
        // The edition must be known by now, as it is read here without a check. The other two
        // lists need the same.
        list.tips.push_back(pack.tip.in(*mPlayer.edition));
    }
    return list;
}

res_newbie_store_items Shop::newbiePacks() const
{
    res_newbie_store_items list;
    for (const Pack& pack : tables::packsOn(Shelf::Newbie)) {
        list.bought.push_back(wasBought(pack));
        list.packs.push_back(record(pack));
        list.tips.push_back(pack.tip.in(*mPlayer.edition));
    }
    list.secondsLeft = uint32_t(newbieSecondsLeft());
    return list;
}

res_vip_store_items Shop::dailyPacks() const
{
    res_vip_store_items list;
    for (const Pack& pack : tables::packsOn(Shelf::Daily)) {
        VipStoreItem item{record(pack)};
        // Place 0 holds the bonus of VIP level 1, so a player without a VIP level has no place in
        // the list.
        for (size_t i = 0; i < std::size(item.amountByVipLevel); ++i)
            item.amountByVipLevel[i] = pack.vipBonus(int(i) + 1);
        list.boughtToday.push_back(wasBought(pack));
        list.packs.push_back(item);
        list.tips.push_back(pack.tip.in(*mPlayer.edition));
    }
    return list;
}

MonthCardInfo Shop::monthCard() const
{
    const Pack pack = tables::packsOn(Shelf::MonthCard).front();
    MonthCardInfo card;
    card.daysLeft = uint16_t(monthCardDaysLeft(mPlayer));
    // The counter holds a day, not a flag, so the card can be collected again as soon as today is
    // another day.
    card.collectable = card.daysLeft > 0 && mPlayer.counter(kMonthCardDay) != today();
    card.instantScore = uint32_t(pack.score);
    card.dailyScore = tables::kMonthCardDailyScore;
    card.pack = record(pack);
    return card;
}

res_get_month_card Shop::collectMonthCard()
{
    res_get_month_card reply;
    if (monthCardDaysLeft(mPlayer) == 0) {
        reply.result = kNoMonthCard;
        return reply;
    }
    if (mPlayer.counter(kMonthCardDay) == today()) {
        reply.result = kMonthCardTaken;
        return reply;
    }
    // Stored before it is granted, so that no restart can give the day's score twice.
    mPlayer.setCounter(kMonthCardDay, today());
    reply.rewards = {{kItemScore, tables::kMonthCardDailyScore}};
    grant(mPlayer, reply.rewards);
    return reply;
}

int64_t Shop::newbieSecondsLeft() const
{
    // Stops at zero, which openOrder takes as the end of the offer.
    return std::max<int64_t>(0, mPlayer.account().createdAt + tables::kNewbieOfferSeconds - velk::Clock::wallSeconds());
}

bool Shop::wasBought(const Pack& pack) const
{
    const int64_t day = mPlayer.counter(purchaseCounter(pack));
    // A daily pack counts as bought only on the day of its purchase, the others forever, since
    // their counter stays 0 until the first one.
    return pack.shelf == Shelf::Daily ? day == today() : day != 0;
}

uint8_t Shop::refusalOf(const Pack& pack) const
{
    if (pack.shelf == Shelf::Newbie)
        return newbieRefusalOf(pack);
    if (pack.shelf == Shelf::Daily && wasBought(pack))
        return kDailyPackGone;
    // Coin packs and the month card come here, and may be bought again and again.
    return kResultOk;
}

/// Whatever a client shows: once the large pack is bought the offer is over, and once a small one is, the large one is
/// off the shelf.
uint8_t Shop::newbieRefusalOf(const Pack& pack) const
{
    // Asked first, so that a pack the player owns is reported as gone rather than as an offer
    // taken.
    if (wasBought(pack))
        return kNewbiePackGone;
    const std::vector<Pack> packs = tables::packsOn(Shelf::Newbie);
    // The large pack has to stand last on its shelf in the table.
    const Pack& large = packs.back();
    const bool anyBought = std::ranges::any_of(packs, [this](const Pack& other) { return wasBought(other); });
    // After one small pack the other small ones can still be bought, but not the large one. After
    // the large one, none can.
    if (wasBought(large) || (pack.shopIndex == large.shopIndex && anyBought))
        return kNewbieOfferTaken;
    return kResultOk;
}

Shop::OrderReply Shop::openOrder(int shopIndex)
{
    const Pack* pack = tables::findPack(shopIndex);
    // A newbie pack whose time is over is answered like one that does not exist. The time is
    // looked at only here, so an order opened before the end can still be credited after it.
    if (!pack || (pack->shelf == Shelf::Newbie && newbieSecondsLeft() == 0))
        return {kNoSuchPack};
    if (const uint8_t refusal = refusalOf(*pack); refusal != kResultOk)
        return {refusal};
    return {kResultOk, uint64_t(mPlayer.hall().storage().createOrder(mPlayer.id(), shopIndex).id)};
}

void Shop::verify(uint64_t orderId, const std::string& receipt)
{
    // Looked up together with the player's id, so an order of somebody else counts as unknown.
    const std::optional<Order> order = mPlayer.hall().storage().findOrder(mPlayer.id(), int64_t(orderId));
    res_recharge_verify reply;
    reply.result = order ? credit(*order, receipt) : uint8_t(kNoSuchOrder);
    reply.orderId = orderId;
    reply.shopIndex = order ? uint8_t(order->shopIndex) : 0;
    // Sent before the delivery, so that the client hears of its order before the changes that the
    // items bring.
    mPlayer.send(reply);

    // The pack is there, because credit has just found it by the same index.
    if (reply.result == kResultOk)
        deliver(*tables::findPack(order->shopIndex));
}

uint8_t Shop::credit(const Order& order, const std::string& receipt)
{
    const Pack* pack = tables::findPack(order.shopIndex);
    if (!pack)
        return kNoSuchPack;
    // A client that repeats its request gets this answer and no second delivery.
    if (order.credited)
        return kAlreadyCredited;
    // Several orders for a limited pack may be open at once.
    if (const uint8_t refusal = refusalOf(*pack); refusal != kResultOk)
        return refusal;
    // Marking comes last, so that an order refused above is left as it was. Storage is given the
    // receipt's digest, and its refusal is reported as a bad receipt.
    if (receipt.empty() || !mPlayer.hall().storage().markCredited(order, secrets::digest(receipt)))
        return kBadReceipt;
    return kResultOk;
}

void Shop::deliver(const Pack& pack)
{
    int64_t bonus = 0;
    // Must be asked before the counter is set below, after which every pack counts as bought and
    // the first purchase would lose its bonus. A first coin pack with a score of 5000 gets 5000
    // more.
    if (pack.shelf == Shelf::Coins && !wasBought(pack))
        bonus = pack.score;
    else if (pack.shelf == Shelf::Daily)
        bonus = pack.vipBonus(mPlayer.account().vipLevel());

    std::vector<ItemPair> items = pack.contents(mPlayer.account().currency);
    // The bonus goes onto the first item, so a pack's contents must begin with its score.
    items.front().count += bonus;
    mPlayer.setCounter(purchaseCounter(pack), today());
    grant(mPlayer, items);
}

void Shop::creditNewestOrder()
{
    const std::optional<Order> order = mPlayer.hall().storage().newestOrder(mPlayer.id());
    // Takes the same way as a client's own receipt, with the same limits and the same reply. The
    // id makes the text differ from order to order. Without an order, or with one already
    // credited, nothing is sent.
    if (order && !order->credited)
        verify(order->id, "confirmed by the store: " + std::to_string(order->id));
}

bool Shop::isCredited(uint64_t orderId) const
{
    const std::optional<Order> order = mPlayer.hall().storage().findOrder(mPlayer.id(), int64_t(orderId));
    // An order that is not this player's gives false, just like one that is still open.
    return order && order->credited;
}

} // namespace server

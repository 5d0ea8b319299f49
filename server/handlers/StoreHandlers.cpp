/*
 * Serves the store: lists of packs, the month card, new orders and the receipts that complete
 * them. A Shop made for the player on each request does the work, and the handlers turn messages
 * into its calls and its results into replies. An order is opened first and its number goes back
 * to the client, which names it again when it sends the receipt. Only a receipt that comes in
 * parts outlasts a request, in player.receipt.
 */
#include "server/handlers/Handlers.h"

#include "server/hall/Shop.h"

#include <charconv>
#include <utility>

namespace server {
namespace {

// Bounds the whole receipt as gathered from its parts, not a single part.
constexpr size_t kMaxReceiptBytes = 64 * 1024;
/// One store wants exactly this many payment parameters, and none wants more.
constexpr size_t kPaymentParameters = 6;

// `list` is a pointer to a member function of Shop, whose result is itself the reply to send.
template <class Request, auto list>
void packList(Player& player, const Request&)
{
    auto reply = (Shop(player).*list)();
    player.send(reply);
}

void monthCard(Player& player, const req_get_month_card_info&)
{
    res_get_month_card_info reply;
    reply.monthCard = Shop(player).monthCard();
    player.send(reply);
}

void collectMonthCard(Player& player, const req_get_month_card&)
{
    res_get_month_card reply = Shop(player).collectMonthCard();
    player.send(reply);
}

// A store's payment parameters are its own affair. With no real store, each is the order's number.

void setParameters(res_recharge_order&, const std::string&) {}

void setParameters(PartnerOrderBody& reply, const std::string& text)
{
    reply.parameters = text;
}

void setParameters(res_wx_recharge_order& reply, const std::string& text)
{
    reply.parameter1 = reply.parameter2 = reply.parameter3 = reply.parameter4 = text;
}

void setParameters(res_common_recharge_order& reply, const std::string& text)
{
    reply.parameters.assign(kPaymentParameters, text);
}

// The overload of setParameters is chosen by the type of Reply, so a new kind of reply needs one
// that fits it.
template <class Request, class Reply>
void openOrder(Player& player, const Request& request)
{
    const Shop::OrderReply order = Shop(player).openOrder(request.shopIndex);
    Reply reply;
    reply.result = order.result;
    reply.orderId = order.orderId;
    setParameters(reply, std::to_string(order.orderId));
    player.send(reply);
}

void takeReceiptPart(Player& player, uint8_t part, uint64_t orderId, const std::string& text)
{
    // A first part drops what an unfinished receipt left behind.
    if (part == kReceiptFirst)
        player.receipt.clear();
    player.receipt += text;

    // The size is checked after each part, so a receipt without end is cut off at the part that
    // passes the limit. Parts between the first and the last are only gathered.
    if (part > kReceiptLast || player.receipt.size() > kMaxReceiptBytes)
        player.close("a receipt made no sense");
    else if (part == kReceiptLast)
        Shop(player).verify(orderId, std::exchange(player.receipt, {}));
}

// Fits requests that carry part, orderId and receipt under these names.
template <class Request>
void verifyReceipt(Player& player, const Request& request)
{
    takeReceiptPart(player, request.part, request.orderId, request.receipt);
}

/// The texts only name the store, so the order itself stands for the receipt.
void verifyWithStore(Player& player, const req_common_recharge_verify& request)
{
    // Only the first text is used: "abc" with order 12 gives "abc12", and no texts give an empty
    // receipt.
    const std::string receipt = request.texts.empty() ? "" : request.texts.front() + std::to_string(request.orderId);
    takeReceiptPart(player, request.part, request.orderId, receipt);
}

void verifySigned(Player& player, const req_huawei_recharge_verify& request)
{
    // If either the data or the signature is missing, an empty receipt is passed on in place of
    // the data.
    const bool isSigned = !request.data.empty() && !request.signature.empty();
    Shop(player).verify(request.orderId, isSigned ? request.data : "");
}

void recoverOrders(Player& player, const req_vivo_recharge_verify& request)
{
    Shop shop(player);
    res_vivo_recharge_verify reply;
    for (const std::string& text : request.orders) {
        // from_chars leaves the number as it was when the text does not start with one or it is
        // too large, so such a text counts as order 0.
        uint64_t orderId = 0;
        std::from_chars(text.data(), text.data() + text.size(), orderId);
        // An order credited earlier is not verified again, but the second check still lists it, so
        // the reply names the old and the newly credited alike, in the client's own spelling.
        if (!shop.isCredited(orderId))
            shop.verify(orderId, "recovered: " + text);
        if (shop.isCredited(orderId))
            reply.orders.push_back(text);
    }
    player.send(reply);
}

} // namespace

void addStoreHandlers(Handlers& handlers)
{
    handlers.add(packList<req_store_items, &Shop::coinPacks>);
    handlers.add(packList<req_newbie_store_items, &Shop::newbiePacks>);
    handlers.add(packList<req_vip_store_items, &Shop::dailyPacks>);
    handlers.add(monthCard);
    handlers.add(collectMonthCard);

    handlers.add(openOrder<req_recharge_order, res_recharge_order>);
    handlers.add(openOrder<req_wx_recharge_order, res_wx_recharge_order>);
    handlers.add(openOrder<req_aibei_recharge_order, res_aibei_recharge_order>);
    handlers.add(openOrder<req_weibei_recharge_order, res_weibei_recharge_order>);
    handlers.add(openOrder<req_common_recharge_order, res_common_recharge_order>);

    handlers.add(verifyReceipt<req_apple_recharge_verify>);
    handlers.add(verifyReceipt<req_gplay_recharge_verify>);
    handlers.add(verifyWithStore);
    handlers.add(verifySigned);
    handlers.add(recoverOrders);
    handlers.ignore<req_recharge_feedback>();
}

} // namespace server

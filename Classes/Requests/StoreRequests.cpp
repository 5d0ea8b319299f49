/*
 * Sends the requests of the stores: item lists, orders for the various payment channels, and the
 * proofs of payment. An order is asked for first, and its id then accompanies the proof in most of
 * the verify requests. Apple and Google Play receipts may exceed one message, so `sendReceipt`
 * splits them; the other proofs go out in a single message.
 */
#include "ClientHelper.h"

#include "Protocol/StoreMessages.h"
#include "Requests/Send.h"
#include "shared/android/Alert.h"

using namespace Requests;

namespace {

// The count for orders whose senders take none from the caller; `DoGetWXOrder` passes the caller's
// own.
constexpr int kOnePack = 1;

// Sends a receipt in parts that share the order id, each marked as first, middle or last. Were a
// part 1000 bytes, a receipt of 2500 would go out as first (0 to 999), middle (1000 to 1999) and
// last (2000 to 2499). A receipt that fits one part is sent as last alone, so the receiver cannot
// count on a first part.
template <class Request>
bool sendReceipt(uint64_t orderId, const std::string& receipt, const ReplyHandler<res_recharge_verify>& handler)
{
    constexpr size_t kPartSize = ReceiptBody::kMaxPartBytes;
    // Nothing is sent for an empty receipt, yet the result is true, and the handler never hears a
    // reply.
    if (receipt.empty())
        return true;

    size_t offset = 0;
    // The comparison is strict so that bytes remain for the last part: with parts of 1000, a
    // receipt of 2000 is a first and a last part, not two parts and an empty one.
    for (; offset + kPartSize < receipt.size(); offset += kPartSize) {
        // A failure stops the sending, but the parts before it have already gone out. A new call
        // starts again from the first part.
        if (!tell<Request>(offset == 0 ? kReceiptFirst : kReceiptMiddle, orderId, receipt.substr(offset, kPartSize)))
            return false;
    }
    // Only the last part takes the handler, so the wait begins once the whole receipt is out.
    return ask<Request>(handler, kReceiptLast, orderId, receipt.substr(offset));
}

} // namespace

bool ClientHelper::DoRequestShopInfo(const ReplyHandler<res_store_items>& handler)
{
    return ask<req_store_items>(handler);
}

bool ClientHelper::DoRequestNewbieInfo(const ReplyHandler<res_newbie_store_items>& handler)
{
    return ask<req_newbie_store_items>(handler);
}

bool ClientHelper::DoRequestVipStoreInfo(const ReplyHandler<res_vip_store_items>& handler)
{
    return ask<req_vip_store_items>(handler);
}

bool ClientHelper::DoRequestOrder(int shopIndex, const ReplyHandler<res_recharge_order>& handler)
{
    return ask<req_recharge_order>(handler, kOnePack, shopIndex);
}

bool ClientHelper::DoGetWXOrder(int count, int shopIndex, const ReplyHandler<res_wx_recharge_order>& handler)
{
    return ask<req_wx_recharge_order>(handler, count, shopIndex);
}

bool ClientHelper::DoReqAibeiOrder(int shopIndex, const ReplyHandler<res_aibei_recharge_order>& handler)
{
    return ask<req_aibei_recharge_order>(handler, kOnePack, shopIndex);
}

bool ClientHelper::DoReqWeibeiOrder(int shopIndex, uint32_t value,
                                    const ReplyHandler<res_weibei_recharge_order>& handler)
{
    return ask<req_weibei_recharge_order>(handler, kOnePack, shopIndex, value);
}

bool ClientHelper::DoReqTRDOrder(int shopIndex, const Texts& arguments,
                                 const ReplyHandler<res_common_recharge_order>& handler)
{
    return ask<req_common_recharge_order>(handler, shopIndex, arguments);
}

bool ClientHelper::DoRequestVerifyIOS(uint64_t orderId, const std::string& receipt,
                                      const ReplyHandler<res_recharge_verify>& handler)
{
    return sendReceipt<req_apple_recharge_verify>(orderId, receipt, handler);
}

bool ClientHelper::DoRequestVerifyGP(uint64_t orderId, const std::string& receipt,
                                     const ReplyHandler<res_recharge_verify>& handler)
{
    return sendReceipt<req_gplay_recharge_verify>(orderId, receipt, handler);
}

// Nothing is split here: the caller chooses the part number and the texts that go with it, and
// each call sends one message.
bool ClientHelper::DoVerifyTRDOrder(int part, uint64_t orderId, const Texts& texts,
                                    const ReplyHandler<res_recharge_verify>& handler)
{
    return ask<req_common_recharge_verify>(handler, part, orderId, texts);
}

bool ClientHelper::DoVerifyHWOrder(uint64_t orderId, const std::string& data, const std::string& signature,
                                   const ReplyHandler<res_recharge_verify>& handler)
{
    return ask<req_huawei_recharge_verify>(handler, orderId, data, signature);
}

bool ClientHelper::DoVerifyVivoOrder(bool flag, const Texts& orders,
                                     const ReplyHandler<res_vivo_recharge_verify>& handler)
{
    return ask<req_vivo_recharge_verify>(handler, flag, orders);
}

// Reports the choice without awaiting a reply.
bool ClientHelper::DoChargeFB(int choice)
{
    return tell<req_recharge_feedback>(choice);
}

bool ClientHelper::DoRequestVerifyVivo(uint64_t, const Handler&)
{
    Zorv::ShowAlert("opps", "DoRequestVerifyVivo");
    return true;
}

bool ClientHelper::DoVivoBuy(int, const Handler&)
{
    Zorv::ShowAlert("deleted", "DoVivoBuy");
    return true;
}

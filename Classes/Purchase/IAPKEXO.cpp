/*
 * Takes payments by WeChat or Alipay: the player picks a way, the server makes an order with the
 * parameters for it, and the SDK gets these with a command. The SDK's answer only ends the wait or
 * shows a failure. A success is shown when the server's verification message reaches
 * `_OnVerifyResult`, which `InitShop` has to register beforehand.
 */
#include "Purchase/IAPKEXO.h"

#include "ClientHelper.h"
#include "Config/TextMng.h"
#include "Purchase/Orders.h"
#include "Purchase/Waits.h"
#include "SDK/ThirdSDK.h"
#include "Screens.h"
#include "velk/Log.h"

using namespace Purchase;

namespace IAPKEXO {
namespace {

constexpr int kOnePack = 1;
constexpr const char* kPaymentFailedKey = "PaymentFailed";

void _OnPayResult(const std::string& result)
{
    kHandOverWait.end();
    if (result != "ok")
        showFailure(TextMng::get(kPaymentFailedKey));
}

void pay(const char* command, uint64_t orderId, std::string parameters)
{
    // Kept before the command goes out, because the verification message is tracked under this id.
    // A newer order replaces it.
    OrderId = static_cast<int64_t>(orderId);
    // Begun before the call, so that an answer given at once still finds a wait to end.
    kHandOverWait.begin();
    ThirdSDK::Get()->call(command, std::move(parameters), _OnPayResult);
}

void _OnWXOrderMsg(const res_wx_recharge_order& reply, int shopIndex)
{
    // There is no else branch: when `isOrderMade` returns false, it has already told the player
    // why.
    if (isOrderMade(reply.kId, shopIndex, reply.result, reply.orderId)) {
        pay("kexo-buy-wx", reply.orderId,
            reply.parameter1 + "\n" + reply.parameter2 + "\n" + reply.parameter3 + "\n" + reply.parameter4);
    }
    velk::Log::Verbose(velk::kTraceTag, ">>>>xxxwx%s: order=%lld, %d", __func__, static_cast<long long>(reply.orderId),
                       reply.result);
}

void _OnAliOrderMsg(const res_common_recharge_order& reply, int shopIndex)
{
    if (isOrderMade(reply.kId, shopIndex, reply.result, reply.orderId)) {
        // `front()` needs at least one parameter, so an order without any ends as a failed payment
        // and `OrderId` keeps its old value.
        if (reply.parameters.empty())
            showFailure(TextMng::get(kPaymentFailedKey));
        else
            pay("kexo-buy-ali", reply.orderId, reply.parameters.front());
    }
    velk::Log::Verbose(velk::kTraceTag, ">>>>xxxali%s: order=%lld, %d", __func__, static_cast<long long>(reply.orderId),
                       reply.result);
}

} // namespace

void InitShop()
{
    listenForVerification(_OnVerifyResult);
}

bool BuyShopItem(int shopIndex)
{
    Screens::openPayWay([shopIndex](int way) {
        if (way == Screens::kPayWeChat)
            KEXO_MAI_WX(shopIndex);
        else if (way == Screens::kPayAlipay)
            KEXO_MAI_ALI(shopIndex);
    });
    // Means that the choice was put to the player, not that an order was requested; that happens
    // later, in the callback.
    return true;
}

void KEXO_MAI_WX(int shopIndex)
{
    const auto onOrder = [shopIndex](const res_wx_recharge_order& reply) { _OnWXOrderMsg(reply, shopIndex); };
    kChannelOrderWait.beginIf(ClientHelper::DoGetWXOrder(kOnePack, shopIndex, kChannelOrderWait.endedBy(onOrder)));
}

void KEXO_MAI_ALI(int shopIndex)
{
    const auto onOrder = [shopIndex](const res_common_recharge_order& reply) { _OnAliOrderMsg(reply, shopIndex); };
    kChannelOrderWait.beginIf(ClientHelper::DoReqTRDOrder(shopIndex, {"alipay"}, kChannelOrderWait.endedBy(onOrder)));
}

void _OnVerifyResult(const res_recharge_verify& reply)
{
    _OnVerifyResultNormal(reply, OrderId);
}

} // namespace IAPKEXO

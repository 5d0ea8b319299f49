/*
 * Runs a Google Play purchase from the order to the verified receipt, talking to the SDK in text
 * messages. `_BuyItem` opens the store for an order; the token comes back through one kept
 * callback and the outcome through another, and a success sends order and token to the server. The
 * order saved in `StoreMng` is the state that these steps share, and the server's verdict is
 * written back to it.
 */
#include "Purchase/IAPGP.h"

#include "ClientHelper.h"
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/ShopItemMng.h"
#include "Data/StoreMng.h"
#include "Data/WireValues.h"
#include "GameScene.h"
#include "Purchase/Orders.h"
#include "Purchase/Waits.h"
#include "SDK/ThirdSDK.h"
#include "velk/Log.h"
#include "velk/PerRun.h"
#include "velk/Settings.h"

#include <utility>

using namespace Purchase;

namespace IAPGP {
namespace {

void _OnSaveReceipt(std::string token)
{
    if (!token.empty())
        StoreMng::Get()->updateToken(std::move(token));
}

void _OnPayResult(const std::string& failure)
{
    // During a restart there is no connection either; the next lobby verifies the saved token.
    if (!GameScene::Get())
        return;

    kPaymentWait.end();
    if (failure.empty())
        TryVerifyShopOrder();
    else
        showFailure(TextMng::getFmt("NotBuy_S", failure));
}

/// The order that the player is told of: a spoilt one is the order that was sent for verification.
int64_t shownOrder(const res_recharge_verify& reply)
{
    const auto id = WireValues::orderId(reply.kId, reply.orderId);
    return id ? int64_t{*id} : StoreMng::Get()->orderId();
}

} // namespace

void InitShop()
{
    static velk::PerRun<bool> prepared;
    // `exchange` stores true and returns the old value, so only the first call gets past this
    // line.
    if (std::exchange(*prepared, true))
        return;

    std::string products;
    // Ids are parted by single spaces and the key follows on a second line: packs `a` and `b` give
    // "a b", a line break, then the key.
    for (const std::string& id : productIds())
        products += (products.empty() ? "" : " ") + id;

    ThirdSDK* sdk = ThirdSDK::Get();
    // Both callbacks are set before `gp-init`, so that whatever the SDK reports from its start on
    // finds them.
    sdk->setKeptCallbacks("gp-save-receipt", _OnSaveReceipt);
    sdk->setKeptCallbacks("gp-result", _OnPayResult);
    sdk->call("gp-init", products + "\n" + velk::Settings::current().sdkKey("gp"));
}

bool BuyShopItem(int shopIndex)
{
    return IAP_MakeOrder(shopIndex, _BuyItem);
}

void TryVerifyShopOrder()
{
    const StoreMng& order = *StoreMng::Get();
    if (order.isFinished())
        return;
    velk::Log::Verbose(velk::kTraceTag, "%s: order=%lld", __func__, static_cast<long long>(order.orderId()));
    ClientHelper::DoRequestVerifyGP(order.orderId(), order.token(), kVerifyWait.endedBy(_OnVerifyResult));
    kVerifyWait.begin();
}

int _BuyItem(int shopIndex, uint32_t orderId)
{
    const CShopData* pack = DataMng::Get()->shop().getItem(shopIndex);
    if (!pack)
        return kNoSuchPack;
    ThirdSDK::Get()->call("gp-pay", pack->productId + "\n" + std::to_string(orderId));
    kPaymentWait.begin();
    return kStarted;
}

void _OnVerifyResult(const res_recharge_verify& reply)
{
    const bool verified = reply.result == kResultOk;
    // Without an order id `showSuccess` still shows the purchase but does not track it.
    if (verified)
        showSuccess(reply.shopIndex, std::nullopt);
    else if (wasProcessedBefore(reply.result))
        showProcessedBefore();
    else
        showFailure(TextMng::getFmt("IapFailed_LDD", shownOrder(reply), reply.result, reply.detailCode));
    // Comes last, because the failure text above may still read the saved order's id.
    StoreMng::Get()->updateResult(verified);
}

} // namespace IAPGP

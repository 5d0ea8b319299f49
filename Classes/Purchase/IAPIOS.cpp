/*
 * Buys through the shared `Zorv::IapShop` and has the server verify the receipt. `InitShop` must
 * run first, because connecting the store registers `_BuyResult`, where the outcome of a payment
 * arrives. `_BuyItem` starts the payment, `_BuyResult` saves the receipt in `StoreMng` and sends
 * it on, and `_OnVerifyResult` shows the outcome and updates the saved order.
 */
#include "Purchase/IAPIOS.h"

#include "ClientHelper.h"
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/ShopItemMng.h"
#include "Data/StoreMng.h"
#include "GameScene.h"
#include "Purchase/Orders.h"
#include "Purchase/Waits.h"
#include "shared/android/Alert.h"
#include "shared/android/IapShop.h"
#include "velk/Log.h"

#include <utility>

using namespace Purchase;

namespace IAPIOS {
namespace {

constexpr const char* kStoreError = "error";
constexpr const char* kStoreCancel = "cc";

Zorv::IapShop& store()
{
    return *Zorv::IapShop::getShared();
}

// "error" becomes the text with code 3, "cc" the text for a cancelled purchase, and anything else
// is shown as the store worded it.
std::string failureText(const std::string& message)
{
    if (message == kStoreError)
        return TextMng::getFmt("IapFailedToBuy_D", int{kNotOnOffer});
    return message == kStoreCancel ? TextMng::get("IapCancel") : message;
}

} // namespace

void InitShop()
{
    static bool connected = false;
    if (std::exchange(connected, true))
        return;

    store().connectStore(_BuyResult, storeCode, storeKey);
    // The ids come from the shop's lists, so those must be filled before the first call; later
    // calls return above and request nothing.
    if (const std::vector<std::string> products = productIds(); products.empty())
        Zorv::ShowAlert("ERROR", "Failed to init iap");
    else
        store().requestProducts(products);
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
    ClientHelper::DoRequestVerifyIOS(order.orderId(), order.token(), kVerifyWait.endedBy(_OnVerifyResult));
    kVerifyWait.begin();
    velk::Log::Verbose(velk::kTraceTag, "%s: order=%lld token_size=%d", __func__,
                       static_cast<long long>(order.orderId()), static_cast<int>(order.token().size()));
}

int _BuyItem(int shopIndex, uint32_t /*orderId*/)
{
    const CShopData* pack = DataMng::Get()->shop().getItem(shopIndex);
    if (!pack)
        return kNoSuchPack;
    // A refusal goes back as code 3 or 2 for `startPayment` to show; the wait begins only once the
    // store has accepted the purchase.
    if (!store().canBuy(pack->productId))
        return kNotOnOffer;
    if (!store().buy(pack->productId))
        return kStoreRefused;
    kPaymentWait.begin();
    return kStarted;
}

void _BuyResult(const std::string& message, bool success)
{
    kPaymentWait.end();
    // An empty receipt can never be verified, so saving it would hold up every later order.
    std::string receipt = success ? store().getReceiptData() : "";
    if (receipt.empty()) {
        showFailure(failureText(success ? kStoreError : message));
        return;
    }
    StoreMng::Get()->updateToken(std::move(receipt));
    // Without a scene the receipt just stays saved, and a later `TryVerifyShopOrder` sends it.
    if (GameScene::Get())
        TryVerifyShopOrder();
}

void _OnVerifyResult(const res_recharge_verify& reply)
{
    kPaymentWait.end();
    _OnVerifyResultNormal(reply, StoreMng::Get()->orderId());
    StoreMng::Get()->updateResult(true);
    velk::Log::Verbose(velk::kTraceTag, "%s", __func__);
}

} // namespace IAPIOS

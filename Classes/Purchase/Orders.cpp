/*
 * Carries the parts of a purchase that the stores have in common: the order request, the checks on
 * its reply and the messages at the end. `IAP_MakeOrder` asks the server, `IAP_OnOrderResponse`
 * checks the reply, and `startPayment` saves the order before the store's `BuyFunction` runs.
 * `StoreMng` holds that one saved order, so both request and reply first look for an earlier
 * receipt. Channel orders are checked by `isOrderMade` instead, and successful verifications end
 * in `showSuccess`.
 */
#include "Purchase/Orders.h"

#include "ClientHelper.h"
#include "Config/Const.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/ShopItemMng.h"
#include "Data/StoreMng.h"
#include "Data/WireValues.h"
#include "GameLayerBase.h"
#include "GameScene.h"
#include "Global.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuTips.h"
#include "Protocol/Client.h"
#include "Purchase/IAP.h"
#include "Purchase/Waits.h"
#include "SDK/ExTrack.h"
#include "shared/android/Alert.h"
#include "velk/Log.h"

using velk::kTraceTag;
using velk::Log;

namespace {

enum OrderRefusal : int {
    kSpendingLimit = 4,
    /// A verification of an order that has been credited before.
    kAlreadyCredited = 5,
    kNewbiePackBought = 200,
    kDailyPackBought = 201,
    /// The large newbie pack goes alone, or else the small ones: the pack stays as it was, and the others tell.
    kNewbieOfferTaken = 204,
};

ShopItemMng& shop()
{
    return DataMng::Get()->shop();
}

void showAlert(const char* titleKey, const std::string& text)
{
    // A store can answer while there is no scene; the message is then dropped.
    if (GameScene::Get())
        GameScene::ShowMenuLit(new MenuAlert(TextMng::get(titleKey), text, TextMng::get("OK"), {}, false));
}

void describePack(int shopIndex)
{
    const CShopData* pack = shop().getItem(shopIndex);
    Zorv::ShowAlert("SHOP ITEM", pack ? TextMng::Format("index %d; id:%s; flag:%d; price:%d; done:%d;", pack->shopIndex,
                                                        pack->productId.c_str(), pack->badge, pack->price, pack->bought)
                                      : "");
}

/// Only one order is kept, so a new one would wipe out the proof of a payment.
bool verifyEarlierReceipt()
{
    // False lets the caller go on. True means that an order is still open and its verification was
    // asked for instead, so the caller must stop.
    if (StoreMng::Get()->isFinished())
        return false;
    IAP::TryVerifyShopOrder();
    return true;
}

void startPayment(int shopIndex, int64_t orderId, const BuyFunction& buy)
{
    // Saved before the store is asked, because the token that arrives later is added to the saved
    // order. If saving fails, `buy` is not called and no payment starts.
    if (!StoreMng::Get()->updateOrder(orderId, shopIndex))
        Zorv::ShowAlert("Error", "Cannot Save Local Order Info");
    else if (const int code = buy(shopIndex, orderId); code != kStarted)
        Purchase::showFailure(TextMng::getFmt("IapFailedToBuy_D", code));
}

// Looks for an earlier receipt once more, although `IAP_MakeOrder` did so before the request,
// since one may have been saved while the reply was on its way.
void IAP_OnOrderResponse(const res_recharge_order& reply, int shopIndex, const BuyFunction& buy)
{
    // An order of 0 is kept, as this reply always allowed; one beyond what the stores take is refused.
    if (reply.result != kResultOk || !WireValues::orderId(reply.kId, reply.orderId))
        IAP_ManageOrderResult(shopIndex, reply.result);
    else if (!verifyEarlierReceipt())
        startPayment(shopIndex, static_cast<int64_t>(reply.orderId), buy);
    Log::Verbose(kTraceTag, "%s: order=%lld", __func__, static_cast<long long>(reply.orderId));
}

} // namespace

bool IAP_MakeOrder(int shopIndex, BuyFunction buy)
{
    // In debug mode the pack is only described; no request goes out.
    if (Const::DebugMode) {
        describePack(shopIndex);
        return false;
    }
    if (verifyEarlierReceipt())
        return false;

    Log::Verbose(kTraceTag, "%s: index=%d", __func__, shopIndex);
    // The handler owns its copies of the index and of `buy`, because the reply arrives after this
    // function has returned.
    const auto onOrder = [shopIndex, buy = std::move(buy)](const res_recharge_order& reply) {
        IAP_OnOrderResponse(reply, shopIndex, buy);
    };
    const Purchase::Wait& wait = Purchase::kOrderWait;
    return wait.beginIf(ClientHelper::DoRequestOrder(shopIndex, wait.endedBy(onOrder)));
}

void IAP_ManageOrderResult(int shopIndex, int result)
{
    // Cases that `break` go on to mark the pack as bought, those that `return` leave it alone.
    // With 201 the player gets the daily tip and the pack is marked; with 4 there is only the tip
    // about the limit.
    switch (result) {
    case kNewbiePackBought: MenuTips::ShowTips(TextMng::get("NewbiePackOnce")); break;
    case kDailyPackBought: MenuTips::ShowTips(TextMng::get("DailyPackOnce")); break;
    case kNewbieOfferTaken: MenuTips::ShowTips(TextMng::get("NewbiePackExcluded")); return;
    case kSpendingLimit: MenuTips::ShowTips(TextMng::get("ChargeMaxTips")); return;
    default: MenuTips::ShowTips(TextMng::get("GetOrderFilure") + std::to_string(result)); return;
    }
    // The pack may have left the lists. The signal follows the change of the flag, so that
    // listeners read the new state.
    if (CShopData* pack = shop().getItem(shopIndex)) {
        pack->bought = true;
        shop().changed.emit();
    }
}

void _OnVerifyResultNormal(const res_recharge_verify& reply, int64_t orderId)
{
    if (reply.result == kResultOk)
        Purchase::showSuccess(reply.shopIndex, orderId);
    else
        Purchase::showProcessedBefore();
}

bool Purchase::wasProcessedBefore(int result)
{
    // Codes 5, 200, 201 and 204 count. The spending limit, 4, does not, so the Google Play flow
    // shows it as a failure with its codes.
    return result == kAlreadyCredited || result == kNewbiePackBought || result == kDailyPackBought ||
           result == kNewbieOfferTaken;
}

void Purchase::showProcessedBefore()
{
    MenuTips::ShowTips(TextMng::get("OrderCompleted"));
}

bool Purchase::isOrderMade(int messageId, int shopIndex, int result, uint64_t orderId)
{
    // 0 is tested by itself because the guard of wire values lets it through. All three conditions
    // must hold: result 0 for success alone is not enough if the id is 0.
    const bool isMade = result == kResultOk && orderId != 0 && WireValues::orderId(messageId, orderId);
    if (!isMade)
        IAP_ManageOrderResult(shopIndex, result);
    return isMade;
}

void Purchase::showSuccess(int shopIndex, std::optional<int64_t> trackedOrderId)
{
    const CShopData* pack = shop().getItem(shopIndex);
    // Read before `onBuyItemOK` updates the lists, so that the text is built from the shop as it
    // stood at the purchase.
    const std::vector<CItemPair> credited = shop().purchasedContents(shopIndex, DataMng::Get()->self->vipLevel);
    showAlert("IapSuccess",
              pack ? TextMng::getFmt("IapSucesssText_S", Global::GetDescript(credited)) : TextMng::get("IapSuccess"));
    // A pack that is no longer listed has no price or product id to track; the player then gets
    // the general text, and the steps below still run.
    if (pack && trackedOrderId)
        ExTrack::Buy(pack->price, pack->productId, 1.0, *trackedOrderId);

    shop().onBuyItemOK(shopIndex);
    // Comes after the update of the lists, so that the layer refreshes from the new state.
    GameScene::notify(&GameLayerBase::onShopItemUpdate, shopIndex);
}

void Purchase::showFailure(const std::string& text)
{
    showAlert("IapFailed", text);
}

std::vector<std::string> Purchase::productIds()
{
    std::vector<std::string> ids;
    // Nothing is filtered: a pack that stands in two lists gives its id twice.
    const auto collect = [&ids](const auto& packs) {
        for (const CShopData& pack : packs)
            ids.push_back(pack.productId);
    };
    collect(shop().storeList);
    collect(shop().newbieList);
    collect(shop().vipStoreList);
    return ids;
}

void Purchase::listenForVerification(void (*onResult)(const res_recharge_verify&))
{
    // Holds the function pointer by value, since the handler is kept for later messages and
    // outlives this call.
    const auto onVerifyMsg = [onResult](const res_recharge_verify& reply) {
        Log::Verbose(kTraceTag, "**** _OnVerifyResult begin 3rd");
        onResult(reply);
        Log::Verbose(kTraceTag, "**** _OnVerifyResult ok");
    };
    keepReplies(nullptr, onVerifyMsg);
}

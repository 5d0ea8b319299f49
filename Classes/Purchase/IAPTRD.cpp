/*
 * Sells through whichever channel store the build uses. Partner channels take the saved-order
 * route of `IAP_MakeOrder`; the others ask the server for a channel order, keep its id in
 * `OrderId` and hand it to `ChannelStore::pay`. Verification results come as messages that
 * `InitShop` subscribes to, or as replies to requests that the Huawei and Tencent callbacks send,
 * and both kinds end in `_OnVerifyResult`. `InitShop` also starts the SDK work of certain
 * channels.
 */
#include "Purchase/IAPTRD.h"

#include "ClientHelper.h"
#include "Config/Channel.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/ShopItemMng.h"
#include "GameScene.h"
#include "Global.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuTips.h"
#include "Purchase/ChannelStores.h"
#include "Purchase/Orders.h"
#include "Purchase/Waits.h"
#include "SDK/ThirdSDK.h"
#include "velk/Log.h"
#include "velk/PerRun.h"

#include <utility>

using namespace Purchase;
using velk::kTraceTag;
using velk::Log;

namespace IAPTRD {
namespace {

/// The error code shown for an order whose pack has left the lists meanwhile.
constexpr int kPackUnlisted = 400;
/// Tencent's result is a letter, a separator and a text.
constexpr size_t kTencentDetailStart = 2;

void _OnHWReportPay(const std::string& report)
{
    // The first line and the rest go to the server as two values, so any further line breaks stay
    // in the second. A report without a line break is dropped.
    const size_t lineEnd = report.find('\n');
    if (lineEnd == std::string::npos || !GameScene::Get())
        return;
    ClientHelper::DoVerifyHWOrder(OrderId, report.substr(0, lineEnd), report.substr(lineEnd + 1),
                                  kVerifyWait.endedBy(_OnVerifyResult));
    kVerifyWait.begin();
}

void _OnVivoVerifyMsg(const res_vivo_recharge_verify& reply, bool flag)
{
    Log::Verbose(kTraceTag, "res_vivo_recharge_verify: %d, %d", flag, static_cast<int>(reply.orders.size()));
    // The SDK gets its own flag back as the first entry, followed by the orders from the server's
    // reply: a true flag with orders 7 and 8 packs Y, 7, 8.
    std::vector<std::string> lines = {flag ? "Y" : "N"};
    lines.insert(lines.end(), reply.orders.begin(), reply.orders.end());
    ThirdSDK::Get()->call("vivo-report-orders-complete", Global::pack(lines),
                          [](const std::string&) { Log::Verbose(kTraceTag, "vivo sdk 购买确认成功"); });
}

void _OnVivoOrders(const std::string& report)
{
    const std::vector<std::string> lines = Global::unpack(report);
    // A report is the flag line and then at least one order; a flag alone leaves nothing to
    // verify.
    if (lines.size() < 2 || !GameScene::Get())
        return;

    const bool flag = lines.front() == "Y";
    const auto onVerified = [flag](const res_vivo_recharge_verify& reply) { _OnVivoVerifyMsg(reply, flag); };
    Log::Verbose(kTraceTag, "DoVerifyVivoOrder");
    ClientHelper::DoVerifyVivoOrder(flag, {lines.begin() + 1, lines.end()}, kMissedOrdersWait.endedBy(onVerified));
    kMissedOrdersWait.begin();
}

void _OnOrderMsg(const res_common_recharge_order& reply, int shopIndex)
{
    if (isOrderMade(reply.kId, shopIndex, reply.result, reply.orderId)) {
        // Set before the store is asked to pay, because later verifications are requested and
        // tracked under this id.
        OrderId = static_cast<int64_t>(reply.orderId);
        // Looked up only now, since the lists may have changed between request and reply. If the
        // pack is gone, the player sees code 400 and no payment starts.
        const CShopData* pack = DataMng::Get()->shop().getItem(shopIndex);
        if (!pack)
            MenuTips::ShowTips(TextMng::getFmt("IapFailed_LDD", OrderId, kPackUnlisted, 0));
        else if (const ChannelStore* store = ChannelStore::current())
            store->pay(*pack, OrderId, reply.parameters);
        else
            Log::Verbose(kTraceTag, "invalid platform pay");
    }
    Log::Verbose(kTraceTag, "%s: order=%lld, %d", __func__, static_cast<long long>(reply.orderId), reply.result);
}

} // namespace

void InitShop()
{
    listenForVerification(_OnVerifyResult);

    ThirdSDK* sdk = ThirdSDK::Get();
    // One channel uses iPay only while the remote configuration says so. The start of iPay is
    // guarded by a flag; the other branches act again on each call, so Vivo is asked for missed
    // orders every time.
    if (isIPayChannel() || (Channel::is(Channel::kYyb99) && RemoteConfig::Get()->use_ipay)) {
        static velk::PerRun<bool> prepared;
        if (!std::exchange(*prepared, true))
            sdk->call("ipay-init", "");
    } else if (Channel::is(Channel::kVivo)) {
        // The callback has to be in place before the query, whose answer arrives through it.
        sdk->setKeptCallbacks("vivo-check-orders", _OnVivoOrders);
        sdk->call("vivo-query-miss-orders", "");
    } else if (Channel::is(Channel::kHuawei)) {
        sdk->setKeptCallbacks("hw-report-pay", _OnHWReportPay);
        sdk->call("hw-init-shop", "", [](const std::string&) {});
    }
}

bool BuyShopItem(int shopIndex)
{
    // These orders are saved in `StoreMng`, so an earlier unverified receipt blocks a new one; the
    // route below has no such check.
    if (isPartnerChannel())
        return IAP_MakeOrder(shopIndex, _BuyItemForNormal);

    std::vector<std::string> words;
    if (const ChannelStore* store = ChannelStore::current())
        words.push_back(store->word);
    else
        Log::Verbose(kTraceTag, "invalid version");

    const auto onOrder = [shopIndex](const res_common_recharge_order& reply) { _OnOrderMsg(reply, shopIndex); };
    // The wait begins only if the request went out, and the reply ends it before `_OnOrderMsg`
    // runs.
    return kChannelOrderWait.beginIf(ClientHelper::DoReqTRDOrder(shopIndex, words, kChannelOrderWait.endedBy(onOrder)));
}

int _BuyItemForNormal(int shopIndex, int64_t orderId)
{
    Log::Verbose(kTraceTag, "%s begin %lld", __func__, static_cast<long long>(orderId));
    const CShopData* pack = DataMng::Get()->shop().getItem(shopIndex);
    if (!pack || !isPartnerChannel()) {
        MenuTips::ShowTips(TextMng::get("CannotBuy"));
        return kNoSuchPack;
    }
    // Relies on each partner channel having a store, as `current()` can return null, and on that
    // store's command needing no texts, as none are passed.
    ChannelStore::current()->pay(*pack, orderId, {});
    return kStarted;
}

void _OnTencentPayResult(const std::string& result)
{
    if (!GameScene::Get())
        return;

    // `substr` throws when the start lies beyond the end, so the start is capped: "Y" alone gives
    // an empty detail, while "N:abc" gives "abc".
    const std::string detail = result.substr(std::min(result.size(), kTencentDetailStart));
    if (result.starts_with('Y')) {
        // The store's own "Y" credits nothing here; it only makes the client ask the server, whose
        // reply decides what is shown.
        ClientHelper::DoVerifyTRDOrder(kReceiptLast, OrderId, {"ysdk"}, kVerifyWait.endedBy(_OnVerifyResult));
        kVerifyWait.begin();
    } else if (result.starts_with('L')) {
        // The store's login has lapsed.
        GameScene::ShowMenu(new MenuAlert(
            TextMng::get("IapFailed"), detail, TextMng::get("Okay"), [] { Global::RestartGame(false); }, false));
    } else {
        MenuTips::ShowTips(TextMng::get("IapFailed") + detail);
    }
}

void _OnVerifyResult(const res_recharge_verify& reply)
{
    _OnVerifyResultNormal(reply, OrderId);
    if (!Channel::is(Channel::kHuawei))
        return;
    // The consume command waits until the server has answered. An empty text from the SDK means
    // success, any other is shown as the reason of the failure.
    ThirdSDK::Get()->call("hw-consume-pay", "", [](const std::string& failure) {
        if (!failure.empty())
            MenuTips::ShowTips("交易结果提交失败: " + failure);
    });
}

} // namespace IAPTRD

#include "Purchase/ChannelStores.h"

#include "Config/Channel.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/ShopItemMng.h"
#include "Menu/MenuTips.h"
#include "Purchase/IAPTRD.h"
#include "Purchase/Waits.h"
#include "SDK/ThirdSDK.h"
#include "velk/Log.h"
#include "velk/NumSystem.h"

using namespace Channel;

namespace Purchase {

/// All that a pay command can be made of.
struct Sale {
    static constexpr int kFenPerYuan = 100;

    int64_t fen() const { return int64_t{price} * kFenPerYuan; }
    std::string jointId() const { return std::to_string(order) + "_" + std::to_string(player.uid); }
    /// Some SDKs read the player's id as a signed number.
    std::string signedJointId() const
    {
        return std::to_string(order) + "_" + std::to_string(static_cast<int32_t>(player.uid));
    }
    /// Where the store reports the payment.
    std::string notifyUrl(const char* path) const { return "http://" + server + path; }

    int64_t order;
    int shopIndex;
    /// In yuan.
    int price;
    const std::string& product;
    const std::vector<std::string>& texts;
    const CPlayerDetailInfo& player;
    const std::string& server;
};

namespace {

using Argument = std::optional<std::string>;

constexpr size_t kVivoTexts = 6;
constexpr unsigned kBaiduBase = 62;
constexpr size_t kBaiduPlayerDigits = 4;

template <Row... Rows>
bool usedBy()
{
    return is(Rows...);
}

bool paysWithIPay()
{
    return isIPayChannel() || (is(kYyb99) && RemoteConfig::Get()->useIPayModule(Global::Now()));
}

Argument fields(std::string_view pattern, const auto&... values)
{
    return formatText(pattern, {TextArgument(values)...});
}

Argument logged(const char* label, Argument argument)
{
    velk::Log::Verbose(velk::kTraceTag, "%s%s", label, argument->c_str());
    return argument;
}

Argument refuse(const std::string& tip)
{
    MenuTips::ShowTips(tip);
    return std::nullopt;
}

Argument refuseServerTexts()
{
    return refuse(TextMng::get("IapFailed") + "error server arg");
}

Argument vivoArgument(const Sale& sale)
{
    const std::vector<std::string>& texts = sale.texts;
    if (texts.size() != kVivoTexts)
        return refuseServerTexts();
    return fields("%s\n%s\n%s\n%s\n%s\n%s", texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]);
}

Argument baiduArgument(const Sale& sale)
{
    const size_t split = sale.product.find('_');
    if (split == std::string::npos)
        return refuse("Error item id, no _");

    std::string order = NumSystem::ToString<kBaiduBase>(sale.player.uid % kPlayerIdsPerChannel);
    order.resize(kBaiduPlayerDigits, NumSystem::charOfValue(0));
    order += NumSystem::ToString<kBaiduBase>(sale.order);
    return fields("%d\n%s\n%s\n%s", sale.price, sale.product.substr(0, split), sale.product.substr(split + 1), order);
}

void reportCancel(const std::string& result)
{
    if (result == "cancel")
        MenuTips::ShowTips(TextMng::get("IapCancel"));
}

void reportFailure(const std::string& result)
{
    if (result.empty() || result == "cancel")
        reportCancel(result);
    else
        MenuTips::ShowTips(TextMng::get("IapFailed") + result);
}

void reportHuaweiFailure(const std::string& result)
{
    if (result != "ok" && result != "time_out")
        reportFailure(result);
}

// The first store that is used wins.
// clang-format off
constexpr ChannelStore kStores[] = {
    {"ipay-pay", "ipay", paysWithIPay, kHandOverWait,
     [](const Sale& s) { return fields("%s", s.texts[0]); }, 1},
    {"hw-pay", "huawei", usedBy<kHuawei, kHw2>, kPaymentWait,
     [](const Sale& s) { return fields("%.2f\n%s\n%s\n%d", s.price, s.product, "购买游戏分", s.shopIndex); },
     0, reportHuaweiFailure},
    {"tencent-pay1", "ysdk", usedBy<kQq3>, kQuickHandOverWait,
     [](const Sale& s) {
         return fields("%s\n%d\n%s\n%d", s.product, s.price, s.signedJointId(), s.server.ends_with('0') ? 1 : 2);
     }},
    {"tencent-pay", "ysdk", usedBy<kYyb, kYyb99>, kQuickHandOverWait,
     [](const Sale& s) { return fields("%0.2f", s.price); }, 0, IAPTRD::_OnTencentPayResult},
    {"htc-pay", "jolo", usedBy<kHtc>, kPaymentWait,
     [](const Sale& s) { return logged("", fields("%d\n%s\n%d\n%s", s.fen(), s.signedJointId(), s.shopIndex, s.product)); },
     0, reportCancel},
    {"vivo-pay", "vivo", usedBy<kVivo>, kPaymentWait, vivoArgument, kVivoTexts, reportFailure},
    {"mi-pay", "MI", usedBy<kMi>, kPaymentWait,
     [](const Sale& s) { return fields("%d\n%lld\n%u", s.price, s.order, s.player.uid); }},
    {"wp-pay", "wexplay", usedBy<kWexplay>, kPaymentWait,
     [](const Sale& s) { return fields("%s\n%.2f\n%s", s.signedJointId(), s.price, s.product); }},
    {"nubia-pay", "nubia", usedBy<kNubia>, kPaymentWait,
     [](const Sale& s) {
         return fields("%.2f\n%s\n%d\n%s\n%s", s.price, s.signedJointId(), s.shopIndex, s.texts[0], s.texts[1]);
     }, 2},
    {"oppo-pay", "oppo", usedBy<kOppo>, kPaymentWait,
     [](const Sale& s) {
         return fields("%s\n%d\n%s\n%s", s.signedJointId(), s.price, s.product, s.notifyUrl("/oppo_recharge"));
     }},
    {"mz-pay", "meizu", usedBy<kMeizu>, kPaymentWait,
     [](const Sale& s) {
         return fields("%d\n%s\n%d\n%s\n%s", s.price, s.signedJointId(), s.shopIndex, s.texts[0], s.texts[1]);
     }, 2},
    {"bd-pay", "baidu", usedBy<kBd, kBd99>, kHandOverWait, baiduArgument},
    {"uc-pay", "UC", usedBy<kWdj, kUc>, kQuickHandOverWait,
     [](const Sale& s) {
         return fields("%d\n%s\n%s\n%s\n%s", s.price, s.texts[0], s.jointId(), s.texts[1], s.notifyUrl("/uc_recharge"));
     }, 2},
    {"qh-pay", "360", usedBy<kQh360>, kPaymentWait,
     [](const Sale& s) {
         return fields("%s\n%u\n%lld\n%s\n%d\n%d\n%s\n%d\n%d", s.texts[0], s.player.uid, s.order,
                       s.notifyUrl("/360_recharge"), s.fen(), s.shopIndex, s.product, s.player.level, s.player.vipLevel);
     }, 1},
    {"sg-pay", "sougou", usedBy<kSg>, kPaymentWait,
     [](const Sale& s) { return fields("%d\n%s\n%s", s.price, s.product, s.jointId()); }},
    {"tt-pay", "tiantian", usedBy<kTiantian>, kQuickHandOverWait,
     [](const Sale& s) { return fields("%d\n%s\n%s\n%s", s.price, s.product, s.jointId(), s.notifyUrl("/tt_recharge")); }},
    {"jl-pay", "jinli", usedBy<kJinli1, kJinli2>, kQuickHandOverWait,
     [](const Sale& s) { return fields("%s\n%s\n%d", s.product, s.jointId(), s.price); }},
    // The partners' order requests name no store.
    {"zp-pay", "", isPartnerChannel, kHandOverWait,
     [](const Sale& s) { return logged("zp-pay:", fields("%s\n%d\n%s", s.product, s.price, s.jointId())); },
     0, reportFailure},
};
// clang-format on

} // namespace

bool isIPayChannel()
{
    return isBetween(kMorvinStart, kMorvinL) || is(kTgbaidu);
}

bool isPartnerChannel()
{
    return isBetween(kZpgameIos, kZpgameV3);
}

const ChannelStore* ChannelStore::current()
{
    const auto store = std::ranges::find_if(kStores, [](const ChannelStore& row) { return row.isUsed(); });
    return store == std::end(kStores) ? nullptr : store;
}

void ChannelStore::pay(const CShopData& pack, int64_t orderId, const std::vector<std::string>& texts) const
{
    const Sale sale{.order = orderId,
                    .shopIndex = pack.shopIndex,
                    .price = pack.price,
                    .product = pack.productId,
                    .texts = texts,
                    .player = *DataMng::Get()->self,
                    .server = RemoteConfig::Get()->k_server_ip};
    const Argument text = texts.size() < textsNeeded ? refuseServerTexts() : argument(sale);
    if (!text)
        return;

    wait.begin();
    ThirdSDK::Get()->call(command, *text, [this](const std::string& result) {
        wait.end();
        if (onResult)
            onResult(result);
    });
}

} // namespace Purchase

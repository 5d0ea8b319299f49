/*
 * Defines the waits of a purchase and shows or hides them on the current scene's wait layer. The
 * layer is told which one by `id`: the waits for a server reply use that reply's message id, while
 * the three payment waits share `kWaitPayment`.
 */
#include "Purchase/Waits.h"

#include "Config/TextMng.h"
#include "GameScene.h"

namespace Purchase {
namespace {

// A wait holds a function, not a string, so the text is fetched when the wait begins.
std::string ordering()
{
    return TextMng::get("OnIapReqOrder");
}

std::string paying()
{
    return TextMng::get("OnIapBuy");
}

} // namespace

constexpr Wait kOrderWait{res_recharge_order::kId, ordering, kReplyTimeout};
constexpr Wait kChannelOrderWait{res_common_recharge_order::kId, ordering, kReplyTimeout};

constexpr Wait kPaymentWait{kWaitPayment, paying, 3000};
constexpr Wait kHandOverWait{.id = kWaitPayment, .text = paying, .timeout = 5, .autoDismiss = true};
constexpr Wait kQuickHandOverWait{.id = kWaitPayment, .text = paying, .timeout = 3, .autoDismiss = true};

constexpr Wait kVerifyWait{res_recharge_verify::kId, [] { return TextMng::get("OnIapVerify"); }, 60};
constexpr Wait kMissedOrdersWait{res_vivo_recharge_verify::kId, [] { return std::string("正在确认购买结果"); },
                                 kReplyTimeout};

void Wait::begin() const
{
    if (GameScene* scene = GameScene::Get())
        scene->waitLayer()->beginWait(id, text(), timeout, autoDismiss);
}

bool Wait::beginIf(bool sent) const
{
    // With nothing sent, no reply would come to end the wait.
    if (sent)
        begin();
    return sent;
}

void Wait::end() const
{
    if (GameScene* scene = GameScene::Get())
        scene->waitLayer()->endWait(id);
}

} // namespace Purchase

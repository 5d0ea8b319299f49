/*
 * Builds the confirmation for reporting a player and sends the report once it is accepted. The
 * caller's callback travels from the alert's button into the reply handler, which runs it and then
 * shows the tip.
 */
#include "Menu/ReportPlayer.h"

#include "Config/TextMng.h"
#include "GameScene.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuTips.h"
#include "Protocol/MailMessages.h"
#include "Reply.h"

namespace {

// The handler captures `onReported` by copy, since the reply comes after this call has returned
// and the reference may be dead by then.
void report(uint32_t uid, const std::function<void()>& onReported)
{
    // A report takes no wait: the answer only confirms it, and may come after the asking screen has closed.
    ClientHelper::DoReportOff(uid, {}, onReply(nullptr, [onReported](const res_report_player&) {
                                  // confirmReport defaults to an empty callback, and calling an
                                  // empty std::function throws.
                                  if (onReported)
                                      onReported();
                                  MenuTips::ShowTips(TextMng::get("MenuTipsExpose"));
                              }));
}

} // namespace

MenuAlert* makeReportConfirmation(uint32_t uid, std::function<void()> onReported)
{
    return new MenuAlert(
        TextMng::get("Tip"), TextMng::get("ExposeAlertTips"), TextMng::get("Expose"),
        [uid, onReported = std::move(onReported)] { report(uid, onReported); }, TextMng::get("Cancel"), {}, false);
}

void confirmReport(uint32_t uid, std::function<void()> onReported)
{
    GameScene::ShowMenuLit(makeReportConfirmation(uid, std::move(onReported)));
}

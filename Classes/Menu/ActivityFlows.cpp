/*
 * Starts each activity and turns its outcome into a tip or a dialog. Sharing and redeeming finish
 * later, in callbacks: a Facebook share reports to onFacebookShared, which asks the server for the
 * reward that onShareReward then shows, and a typed code is trimmed, sent, and answered in
 * onCodeChecked. Rating and opening a page check their link first and stop with a tip when it is
 * no web link. No state is kept here between calls.
 */
#include "Menu/ActivityFlows.h"

#include "ClientHelper.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "GameScene.h"
#include "Global.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuTips.h"
#include "Menu/MenuWebView.h"
#include "Protocol/LobbyMessages.h"
#include "Reply.h"
#include "SDK/AdConfig.h"
#include "SDK/ThirdSDK.h"
#include "shared/android/Device.h"
#include "shared/android/Net.h"
#include "shared/android/TextInput.h"
#include "velk/Convert.h"
#include "velk/Log.h"

#include <array>

namespace ActivityFlows {
namespace {

/// The texts of the gift code's refusals, from result 1 on.
constexpr std::array kCodeRefusals = {
    "CannotFindPlayer", "WrongLengthOfCDKey", "InvalidCDKey",         "UsedCDKey",      "CDKeyIsInvalid",
    "AwardsIsGiven",    "CDKeyIsInexistent",  "CDKeyCannotBeUsedNow", "CDKeyOutOfTime", "InvalidCDKey",
};
// Compared as a whole and with its case; any other text that isn't empty is shown to the player as
// a failure code.
constexpr const char* kFacebookShared = "ok";

void showTip(const std::string& text)
{
    MenuTips::ShowTips(text, MenuTips::kUntilPressed);
}

void onShareReward(const res_share_reward& reply)
{
    // This must come before the general failure test, which would otherwise show an error with the
    // result's number.
    if (reply.result == res_share_reward::kQuietRefusal)
        return;
    if (reply.result != kResultOk)
        return showTip(TextMng::getFmt("ErrorMsg_DD", res_share_reward::kId, int(reply.result)));
    // A score of 0 still counts as success, but the text then names no amount.
    showTip(reply.score != 0 ? TextMng::getFmt("MenuTipsShareSuccess_D", int(reply.score)) : TextMng::get("ShareOk"));
}

void onFacebookShared(const std::string& result)
{
    // The reward is requested only after a confirmed share. An empty result ends the flow without
    // a tip.
    if (result == kFacebookShared)
        ClientHelper::DoGetShareReward(onReply<res_share_reward>(nullptr, onShareReward));
    else if (!result.empty())
        showTip(TextMng::getFmt("ShareFailedWithCode_S", result));
}

/// Only spaces count, and the code is sent even when nothing is left of it.
std::string trimmed(std::string code)
{
    // The end is cut first. With "  AB 1 " the last character that is no space is at 5, so the
    // text is cut from 6 on, then two leading spaces go and "AB 1" is left; inner spaces stay.
    // With spaces alone, npos + 1 wraps to 0 and everything is erased, after which the second
    // erase has nothing to remove.
    code.erase(code.find_last_not_of(' ') + 1);
    code.erase(0, code.find_first_not_of(' '));
    return code;
}

std::string describeCode(const res_cdkey& reply)
{
    std::string text = TextMng::get("MSGTipsGet");
    // Rewards of 0 are left out: a score of 500, no experience and 2 tickets give the heading and
    // two entries. Nothing is put between the entries, so any space or line break has to come from
    // the texts themselves.
    const auto add = [&text](const char* key, uint32_t amount) {
        if (amount != 0)
            text += TextMng::get(key) + velk::NumToString(amount);
    };
    add("MSGTipsScores", reply.score);
    add("MSGTipsExp", reply.exp);
    add("MSGTipsTickets", reply.tickets);
    return text;
}

void onCodeChecked(const res_cdkey& reply)
{
    if (reply.result == kResultOk) {
        GameScene::ShowMenuLit(
            new MenuAlert(TextMng::get("Congratulations"), describeCode(reply), TextMng::get("OK"), {}, false));
    } else if (reply.result == res_cdkey::kServerExplains) {
        // Tested ahead of the table, so that no tip of the game's own appears beside the one
        // expected from the server.
        velk::Log::Verbose(velk::kTraceTag, "ignore error, wait for server tips");
    } else if (reply.result <= kCodeRefusals.size()) {
        // Results count from 1 and the table from 0: result 3 takes entry 2, and result 10 the
        // last one. From 11 on, the general text with the number is used, so a new refusal text
        // must be appended at the table's end to keep the others in place.
        showTip(TextMng::get(kCodeRefusals[reply.result - 1]));
    } else {
        showTip(TextMng::getFmt("InvalidSerialNumberTips_D", int(reply.result)));
    }
}

} // namespace

void share()
{
    const AdConfig& ads = *AdConfig::Get();
    const std::string& link = RemoteConfig::Get()->k_app_url;
    // Facebook wins when both are switched on. It gets the link and the text as one string, parted
    // by a line break, and is the only way that leads to a reward request; the other sharing is
    // called without a callback.
    if (ads.facebook.use) {
        ThirdSDK::Get()->call("fb-share", link + "\n" + ads.facebook.shareText, onFacebookShared);
    } else if (ads.umeng.use) {
        ThirdSDK::Get()->call("um-init", "");
        ThirdSDK::Get()->call("um-share", ads.umeng.shareText);
    } else if (!link.empty()) {
        Zorv::copyPasteBoard(link);
        showTip(TextMng::get("ShareLinkCopied"));
    }
}

void redeemCode()
{
    Zorv::Text::InputString(
        TextMng::get("InputTipsOfSerialNumber"), Zorv::Text::kInputAscii,
        [](bool confirmed, std::string code) {
            // Closing the input without confirming sends nothing.
            if (confirmed)
                ClientHelper::DoCheckCode(trimmed(std::move(code)),
                                          awaitReply<res_cdkey>(nullptr, onCodeChecked, {.textKey = "Checking"}));
        },
        0, 0, "", false);
}

void rate()
{
    // The link is checked before the rate check begins, so a missing page can't start one.
    if (!Zorv::Web::isWebLink(RemoteConfig::Get()->k_app_url))
        return showTip(TextMng::get("ActivityNoLink"));
    Global::beginRateCheck();
}

void openLink(const ActivityConfig& activity)
{
    // This guards both ways of opening, in the browser and inside the game.
    if (!Zorv::Web::isWebLink(activity.url))
        return showTip(TextMng::get("ActivityNoLink"));
    if (activity.outside)
        Zorv::Web::OpenLinkInBrowser(activity.url);
    else
        MenuWebView::Show(activity.url, activity.name);
}

} // namespace ActivityFlows

/*
 * Picks, by channel, what a store's SDK is told before the login and once a player is in. Commands
 * go out by name, some with a key, and notices that may come at any later time are kept under a
 * name; a logout notice then restarts the game. The login is handed in as a function, which runs
 * at once, after the SDK's answer, or not at all from here.
 */
#include "Login/TrdLoginSdk.h"

#include "Config/Channel.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "GameScene.h"
#include "Global.h"
#include "SDK/ExTrack.h"
#include "SDK/ThirdSDK.h"
#include "WaitLayer.h"
#include "shared/android/Alert.h"
#include "shared/android/Device.h"
#include "velk/Log.h"
#include "velk/Settings.h"

namespace {

using namespace Channel;

constexpr float kHtcInitSeconds = 5;

void restartSignedOut()
{
    Global::RestartGame(true);
}

/// The back key asks the SDK to leave, and counts as handled.
void sendExitOnBack(const char* command, ThirdSDK::Callback onAnswer = nullptr)
{
    // The action keeps the bare pointer, so `command` must be a string literal or live as long as
    // the action does.
    Zorv::SetOnBackAction([command, onAnswer] {
        velk::Log::Verbose(velk::kTraceTag, "ON Exit");
        ThirdSDK::Get()->call(command, "", onAnswer);
        return true;
    });
}

void exitWhenTold(const std::string& result)
{
    // Any other answer leaves the game running, so an exit that was declined needs no handling.
    if (result == "exit") {
        velk::Log::Verbose(velk::kTraceTag, "Game Exit");
        Zorv::ExitGame();
    }
}

WaitLayer* waitLayer()
{
    // Null while no game scene stands, so callers test it.
    return GameScene::Get() ? GameScene::Get()->waitLayer() : nullptr;
}

/// Keys are settings of the build, empty unless it has them; they go to the SDK and nowhere else.
std::string sdkKey(std::string_view name)
{
    return velk::Settings::current().sdkKey(name);
}

/// Under a wait, since this SDK may take its time to get ready; its payments are told to the server's recharge page.
void initHtc(std::function<void()> startLogin)
{
    if (WaitLayer* overlay = waitLayer())
        overlay->beginWait(kWaitConnect, "initializing...", kHtcInitSeconds, false);
    const std::string notifyUrl = "http://" + RemoteConfig::Get()->k_server_ip + "/jolo_recharge";
    ThirdSDK::Get()->call("htc-init", sdkKey("htc") + notifyUrl, [startLogin](const std::string& result) {
        // Asked for anew, since the scene may have changed since the call and a captured pointer
        // could dangle.
        if (WaitLayer* overlay = waitLayer())
            overlay->endWait(kWaitConnect);
        if (result == "ok")
            startLogin();
        else
            Zorv::ShowAlert(TextMng::get("Error"), result);
    });
}

} // namespace

namespace TrdLogin {

void initChannelSdk(std::function<void()> startLogin)
{
    ThirdSDK& sdk = *ThirdSDK::Get();
    const auto keep = [&sdk](const char* command, ThirdSDK::Callback callback) {
        sdk.setKeptCallbacks(command, std::move(callback));
    };
    // Goes on whatever the SDK answers, unlike the next one, which stops without a word unless the
    // answer is "ok".
    const auto thenLogIn = [startLogin](const std::string&) { startLogin(); };
    const auto thenLogInIfOk = [startLogin](std::function<void()> first) {
        return [startLogin, first = std::move(first)](const std::string& result) {
            if (result != "ok")
                return;
            // Runs before the login, so that the notice it keeps is in place by the time the
            // player gets in.
            first();
            startLogin();
        };
    };

    if (is(kQh360)) {
        sendExitOnBack("qh-exit");
        keep("qh-logout", [](std::string) { restartSignedOut(); });
    } else if (is(kWdj, kUc)) {
        sendExitOnBack("uc-exit", exitWhenTold);
        sdk.call("uc-init", sdkKey("uc"));
    } else if (is(kOppo)) {
        sdk.call("oppo-init", sdkKey("oppo"), thenLogIn);
    } else if (is(kMeizu)) {
        sdk.call("mz-init", sdkKey("mz"), thenLogIn);
    } else if (is(kHuawei, kHw2)) {
        // Both channels share the command but not the key. On "ok" the relogin notice is kept and
        // then the login starts; another answer does neither.
        sdk.call("hw-init", sdkKey(is(kHuawei) ? "hw18" : "hw19"),
                 thenLogInIfOk([keep] { keep("hw-relogin", [](std::string) { restartSignedOut(); }); }));
    } else if (is(kSg)) {
        sendExitOnBack("sg-exit");
        keep("sg-logout", [](std::string) { restartSignedOut(); });
    } else if (is(kMi)) {
        sendExitOnBack("mi-exit", exitWhenTold);
        sdk.call("mi-init", "");
    } else if (is(kTiantian)) {
        sdk.call("tt-init", "");
        keep("tt-logout", [](std::string) { restartSignedOut(); });
    } else if (is(kHtc)) {
        initHtc(std::move(startLogin));
    } else if (isBetween(kZpgameIos, kZpgameV3)) {
        sdk.call("zp-update", "");
        startLogin();
    } else if (is(kNubia)) {
        sdk.call("nubia-init", "");
    } else if (is(kWexplay)) {
        keep("qv-switch", [](std::string) { restartSignedOut(); });
        startLogin();
    } else if (!is(kYyb, kYyb99, kQq3)) {
        // The three channels named here get no automatic login; a channel that the whole chain
        // does not name starts it at once.
        startLogin();
    }
}

} // namespace TrdLogin

void LogUserData(unsigned userId, const std::string&)
{
    ThirdSDK& sdk = *ThirdSDK::Get();
    const std::string id = std::to_string(userId);
    if (is(kQh360)) {
        Qh360LogUserInfo(0);
    } else if (is(kWdj, kUc)) {
        sdk.call("uc-user", id);
        // Kept only now that a player is in: from here on a login notice restarts the game just as
        // a logout does.
        sdk.setKeptCallbacks("uc-login", [](std::string) { restartSignedOut(); });
        sdk.setKeptCallbacks("uc-logout", [](std::string) { restartSignedOut(); });
    } else if (is(kOppo)) {
        sdk.call("oppo-log", id);
    } else if (is(kNubia)) {
        sdk.call("nubia-check", "");
    }
}

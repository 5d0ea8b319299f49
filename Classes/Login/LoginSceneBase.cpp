/*
 * Runs a login as a chain of callbacks in which each step starts only when the one before has
 * succeeded. startRoad hands sendLogin along through the connection and the version check; the
 * subclass sends its request there, with the handler from awaitLoginResult. A failed step ends the
 * chain, and startRoad has to be called again for another attempt. An accepted reply fills the
 * shared player record before the subclass's hook runs.
 */
#include "Login/LoginSceneBase.h"

#include "ClientHelper.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "GameScene.h"
#include "Global.h"
#include "Protocol/LoginMessages.h"
#include "WaitLayer.h"
#include "shared/android/Alert.h"

namespace {

constexpr float kConnectTimeout = 10;

void alertMalformed(const char* message)
{
    Zorv::ShowAlert("Error", message);
}

} // namespace

WaitLayer* LoginSceneBase::waitLayer()
{
    return GameScene::Get() ? GameScene::Get()->waitLayer() : nullptr;
}

std::string LoginSceneBase::loginResultText(int result, const std::string& limitArgument)
{
    using Result = res_role_login::Result;
    switch (result) {
    case Result::kVersionError: return TextMng::get("AccEVersionError");
    case Result::kWrongLength: return TextMng::get("AccEWordLength");
    case Result::kWrongAccountType: return TextMng::get("AccEType");
    case Result::kTooManyAccounts: return TextMng::getFmt("AccEAccountLimit_S", limitArgument);
    default:
        // Wrong credentials cover a range of codes, both ends included, so they are tested here
        // and not as cases. Any code still left goes into the fallback text as a number.
        if (result >= Result::kWrongCredentials && result <= Result::kWrongCredentialsLast)
            return TextMng::get("AccEAccountOrCode");
        return TextMng::getFmt("AccELoginOther_D", result);
    }
}

void LoginSceneBase::startRoad(std::function<void()> sendLogin)
{
    // The overlay is looked up afresh at each use and may be null; the login then goes on without
    // a wait on screen.
    if (WaitLayer* overlay = waitLayer())
        overlay->beginWait(kWaitConnect, TextMng::get("OnConnect"), kConnectTimeout, false);
    tryConnectToServer(
        [this, sendLogin = std::move(sendLogin)](bool connected) mutable { _onConnected(connected, sendLogin); });
}

void LoginSceneBase::tryConnectToServer(std::function<void(bool)> callback)
{
    // On the next frame, so that the connect wait is drawn before the connection blocks.
    scheduleOnce("Connect", 0, [callback = std::move(callback)] { Global::TryConnectToServer(callback); });
}

void LoginSceneBase::_onConnected(bool connected, std::function<void()> sendLogin)
{
    // The wait ends before the result is looked at, so a failed connection does not leave the
    // overlay up.
    if (WaitLayer* overlay = waitLayer())
        overlay->endWait(kWaitConnect);
    if (!connected)
        return;

    // The lambda keeps its own sendLogin, because the reply arrives after this method has
    // returned.
    const auto onVerified = [this, sendLogin = std::move(sendLogin)](const res_verify_version& reply) {
        _onVerifyVersion(reply, sendLogin);
    };
    ClientHelper::DoVerifyVersion(RemoteConfig::Get()->k_server_version,
                                  awaitReply(this, onVerified, {.textKey = "VerifyingVersion", .onMalformed = [] {
                                                                    alertMalformed("Error Version Msg");
                                                                }}));
}

void LoginSceneBase::_onVerifyVersion(const res_verify_version& reply, const std::function<void()>& sendLogin)
{
    if (reply.result != kResultOk) {
        Zorv::ShowAlert("Error", "Error Version, Update Please");
        return;
    }
    sendLogin();
}

ReplyHandler<res_role_login> LoginSceneBase::awaitLoginResult(const char* tipKey)
{
    return awaitReply(this, [this](const res_role_login& reply) { onLoginResult(reply); },
                      {.textKey = tipKey, .onMalformed = [] { alertMalformed("Error msg"); }});
}

void LoginSceneBase::onLoginResult(const res_role_login& reply)
{
    if (reply.result != kResultOk) {
        Zorv::ShowAlert(TextMng::get("LoginFailed"), loginResultText(reply.result, accountLimitArgument()));
        return;
    }
    // Only an accepted login reaches the record. The hook must stay last, since subclasses may
    // read the id and the name from there.
    CPlayerDetailInfo& self = *DataMng::Get()->self;
    self.uid = reply.playerId;
    self.setName(reply.nickname);
    onLoginOK(reply);
}

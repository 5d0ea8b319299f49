#include "Login/OurLoginScene.h"

#include "ClientHelper.h"
#include "Config/Channel.h"
#include "Config/DesignScreen.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/LocalAccountsMng.h"
#include "FunnelNode.h"
#include "GameScene.h"
#include "Guarded.h"
#include "Login/LoginButton.h"
#include "Login/LoginForm.h"
#include "Login/LoginSceneBG.h"
#include "Login/OurLoginLayer.h"
#include "Login/OurLoginMainLayer.h"
#include "Login/OurRegisterLayer.h"
#include "Menu/MenuTips.h"
#include "Protocol/LoginMessages.h"
#include "SDK/ThirdSDK.h"
#include "Screens.h"
#include "shared/android/Alert.h"
#include "shared/android/Device.h"
#include "velk/Log.h"
#include "velk_engine2dx/Kit.h"

namespace SrcOurLoginScene {
const ButtonInfo3 btBack{"image_login_btn_back.png", 2};
constexpr Vec2 kBackOffset{555.5f, 84};
} // namespace SrcOurLoginScene

namespace {

enum ZOrder { kBackgroundZ = 0, kBackButtonZ = 2, kPanelZ = 6 };

bool hasJinliSdk()
{
    return Channel::is(Channel::kJinli1, Channel::kJinli2);
}

bool asksRealName()
{
    using namespace Channel;
    return (is(kIos1, kTgbaidu) || isBetween(kMorvinStart, kMorvinL)) && RemoteConfig::Get()->z_real_name;
}

} // namespace

std::string OurLoginScene::registerResultText(int result, const std::string& deviceId)
{
    switch (result) {
    case res_rawreg::kWrongLength: return TextMng::get("AccEWordLength");
    case res_rawreg::kAccountExists: return TextMng::get("AccEExist");
    case res_rawreg::kTooManyAccounts: return TextMng::getFmt("AccEAccountLimit_S", deviceId);
    default: return TextMng::getFmt("AccERegOther_D", result);
    }
}

OurLoginScene::OurLoginScene(bool autoLogin)
{
    if (hasJinliSdk()) {
        ThirdSDK::Get()->call("jl-init", "");
        Zorv::SetOnBackAction([] {
            ThirdSDK::Get()->call("jl-exit", "");
            return true;
        });
    }
    addChild(new LoginSceneBG, kBackgroundZ);
    buildBackButton();
    onBack();
    if (autoLogin)
        onLoginSelectedUser();
}

void OurLoginScene::buildBackButton()
{
    using namespace SrcOurLoginScene;

    mBackButton = addChild(new LoginButton(btBack, TextMng::get("BackBtn"), [this] { onBack(); }), kBackButtonZ);
    mBackButton->setPosition(ccex::P::middle_bottom(kBackOffset.x, kBackOffset.y));
}

void OurLoginScene::showPanel(engine::Node* panel, bool withBackButton)
{
    if (mPanel)
        mPanel->removeFromParent();
    mPanel = addChild(panel, kPanelZ);
    mBackButton->setVisible(withBackButton);
}

void OurLoginScene::onBack()
{
    showPanel(new OurLoginMainLayer([this](OurLoginAct act) { onAct(act); }), false);
}

void OurLoginScene::onAct(OurLoginAct act)
{
    switch (act) {
    case kActQuickLogin: doQuickLogin(Zorv::GetDeviceID()); break;
    case kActShowLogin:
        showPanel(new OurLoginLayer([this](const std::string& a, const std::string& p) { doLogin(a, p); }), true);
        break;
    case kActShowRegister:
        showPanel(new OurRegisterLayer([this](const std::string& a, const std::string& p) { doRegister(a, p); }, false),
                  true);
        break;
    case kActBack:
    case kActAccountsChanged: onBack(); break;
    case kActLoginSelected: onLoginSelectedUser(); break;
    case kActFacebook: onFBLogin(); break;
    }
}

void OurLoginScene::onLoginSelectedUser()
{
    LocalAccountsMng& accounts = DataMng::Get()->getAccountsMng();
    const LocalAccountItem& latest = accounts.getAccount(0);
    if (accounts.getAccountsCount() == 0 || latest.uid == 0) {
        onBack();
        doQuickLogin(Zorv::GetDeviceID());
    } else if (latest.type == AccType::Own) {
        doLogin(latest.account, latest.token);
    } else if (latest.type == AccType::Tourist) {
        // The device id that the account was made with, which may not be today's.
        doQuickLogin(latest.account);
    }
}

void OurLoginScene::doQuickLogin(const std::string& deviceId)
{
    mAccount = deviceId;
    mPassword.clear();
    mKind = AccType::Tourist;
    startRoad([this] { _onQuickLoginVerify(); });
}

void OurLoginScene::_onQuickLoginVerify()
{
    ClientHelper::DoQuickLogin(mAccount, awaitLoginResult("QuickLoginTip"));
}

void OurLoginScene::doLogin(const std::string& account, const std::string& password)
{
    mAccount = account;
    mPassword = password;
    mKind = AccType::Own;
    startRoad([this] { _onLoginVerify(); });
}

void OurLoginScene::_onLoginVerify()
{
    ClientHelper::DoUserLogin(Zorv::GetDeviceID(), mAccount, mPassword, awaitLoginResult("LoginTip"));
}

void OurLoginScene::doRegister(const std::string& account, const std::string& password)
{
    mAccount = account;
    mPassword = password;
    mKind = AccType::Own;
    startRoad([this] { _onRegisterVerify(); });
}

void OurLoginScene::_onRegisterVerify()
{
    ClientHelper::DoRegister(
        Zorv::GetDeviceID(), mAccount, mPassword,
        awaitReply(this, [this](const res_rawreg& reply) { onRegisterResult(reply); },
                   {.textKey = "RegisterTip", .onMalformed = [] { Zorv::ShowAlert("Error", "Error msg"); }}));
}

void OurLoginScene::onRegisterResult(const res_rawreg& reply)
{
    velk::Log::Verbose(velk::kTraceTag, "Register Result:%d", reply.result);
    if (reply.result != kResultOk) {
        Zorv::ShowAlert(TextMng::get("RegisterFailed"), registerResultText(reply.result, Zorv::GetDeviceID()));
        return;
    }

    onAct(kActShowLogin);
    // The connection is open and its version checked: the login goes straight out.
    const auto logIn = guarded(this, [this] {
        ClientHelper::DoUserLogin(Zorv::GetDeviceID(), mAccount, mPassword, awaitLoginResult("LoginTip"));
    });
    Zorv::ShowAlert(TextMng::get("RegisterSuccessTitle"),
                    TextMng::getFmt("RegisterSuccessMsg_SS", mAccount, LoginForm::masked(mPassword)),
                    TextMng::get("OK"), logIn);
}

void OurLoginScene::onFBLogin()
{
    ThirdSDK::Get()->call("fb-login", "", guarded(this, [this](const std::string& text) {
                              if (!text.empty())
                                  doFBLogin(text);
                              else
                                  MenuTips::ShowTips(TextMng::getFmt("LoginFailedWithCode_S", "Facebook"),
                                                     MenuTips::kUntilPressed);
                          }));
}

void OurLoginScene::doFBLogin(const std::string& text)
{
    startRoad([this, text] { _onFBLoginVerify(text); });
}

void OurLoginScene::_onFBLoginVerify(const std::string& text)
{
    mAccount = text;
    mKind = AccType::Other;
    ClientHelper::DoLogin3RD(mAccount, Zorv::GetDeviceID(), awaitLoginResult("LoginTip"));
}

std::string OurLoginScene::accountLimitArgument() const
{
    return Zorv::GetDeviceID();
}

void OurLoginScene::onLoginOK(const res_role_login& reply)
{
    onLoginOK(mAccount, mKind, mPassword, reply.playerId, reply.nickname);
}

void OurLoginScene::onLoginOK(const std::string& account, AccType kind, const std::string& token, uint32_t userId,
                              const std::string& nickname)
{
    LocalAccountsMng& accounts = DataMng::Get()->getAccountsMng();
    // Only the latest is compared, so an account further down the list is listed twice until the next save.
    if (accounts.getAccountsCount() > 0 && accounts.getAccount(0).uid == userId)
        accounts.deleteAccount(0);

    LocalAccountItem item;
    item.uid = userId;
    item.setAccountType(int(kind));
    item.account = account;
    item.nickname = nickname;
    item.token = token;
    accounts.addAccount(item);
    if (item.type != AccType::Other)
        accounts.save();

    ClientHelper::DoLogAction(FunnelNode::kSignedIn);
    if (asksRealName()) {
        Screens::checkRealName([] { Screens::showLobbyLoading(); });
        return;
    }
    Screens::showLobbyLoading();
    if (hasJinliSdk())
        ThirdSDK::Get()->call("jl-show", "");
}

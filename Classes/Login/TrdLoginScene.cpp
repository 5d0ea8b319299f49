#include "Login/TrdLoginScene.h"

#include "ClientHelper.h"
#include "Config/Channel.h"
#include "Config/DesignScreen.h"
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/LocalAccountsMng.h"
#include "FunnelNode.h"
#include "GameScene.h"
#include "Global.h"
#include "Guarded.h"
#include "Login/AgreementRow.h"
#include "Login/LoginButton.h"
#include "Login/LoginSceneBG.h"
#include "Login/TrdLoginSdk.h"
#include "Menu/MenuTips.h"
#include "Protocol/LoginMessages.h"
#include "SDK/ThirdSDK.h"
#include "Screens.h"
#include "WaitLayer.h"
#include "shared/android/Alert.h"
#include "shared/android/Device.h"
#include "velk/Log.h"
#include "velk_engine2dx/Kit.h"

namespace SrcTrdLoginScene {
const ButtonInfo3 btEnterGame{"image_login_btn_login_bg.png", 2};
const ButtonInfo3 btQQ{"image_login_btn_loginqq.png", 2};
const ButtonInfo3 btWX{"image_login_btn_loginwx.png", 2};
constexpr Vec2 kEnterOffset{0, -133};
constexpr Vec2 kQQOffset{-200, -153};
constexpr Vec2 kWXOffset{200, -153};
constexpr float kAgreementY = 172;
const LabelSystemInfo lbAdvice{18, kWhite, {}, Anchor::kTop};
constexpr struct {
    const char* text;
    float bottomY;
} kAdviceLines[] = {
    {"抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。", 104},
    {"适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。", 78},
};
} // namespace SrcTrdLoginScene

namespace {

using namespace Channel;

enum ZOrder { kControlsZ = 0, kBackgroundZ = 1 };

constexpr float kSdkWaitSeconds = 5;

} // namespace

TrdLoginScene::TrdLoginScene(bool autoLogin) : mAutoLogin(autoLogin)
{
    addChild(new LoginSceneBG, kBackgroundZ);
    buildAgreement();
    if (is(kYyb))
        ThirdSDK::Get()->setKeptCallbacks("tencent-anti-addict-forcequit",
                                          [](std::string) { Global::RestartGame(false); });
    buildButtons();
    initSDK();
}

void TrdLoginScene::buildAgreement()
{
    if (is(kYyb, kOppo, kBd, kMi, kKexo1))
        mAgreement = addChild(new AgreementRow(SrcTrdLoginScene::kAgreementY), kControlsZ);
}

void TrdLoginScene::buildButtons()
{
    using namespace SrcTrdLoginScene;

    if (is(kYyb, kYyb99, kQq3)) {
        buildChoiceButtons();
    } else if (is(kKexo1)) {
        buildKexoPage();
    } else {
        const auto onTap = [this] {
            if (is(kOppo, kBd, kMi))
                startLoginIfAgreed("");
            else
                startLogin("");
        };
        mEnterButton = addChild(new LoginButton(btEnterGame, TextMng::get("EnterGame"), onTap), kControlsZ);
        mEnterButton->setPosition(ccex::P::middle(kEnterOffset));
    }
}

void TrdLoginScene::buildChoiceButtons()
{
    using namespace SrcTrdLoginScene;

    const struct {
        const ButtonInfo3& info;
        Vec2 offset;
        const char* text;
    } choices[] = {{btQQ, kQQOffset, "QQ"}, {btWX, kWXOffset, "WX"}};
    for (const auto& choice : choices) {
        const auto onTap = [this, text = std::string(choice.text)] { startLoginIfAgreed(text); };
        addChild(new LoginButton(choice.info, "", onTap), kControlsZ)->setPosition(ccex::P::middle(choice.offset));
    }
}

void TrdLoginScene::buildKexoPage()
{
    using namespace SrcTrdLoginScene;

    const auto onTap = [this] { startLoginIfAgreed(""); };
    addChild(new LoginButton(btWX, "", onTap), kControlsZ)->setPosition(ccex::P::middle(kEnterOffset));
    for (const auto& line : kAdviceLines) {
        auto* label = addChild(LoadLabel(lbAdvice, line.text), kControlsZ);
        label->setBold(true);
        label->setPosition(ccex::P::middle_bottom(0, line.bottomY));
    }
}

void TrdLoginScene::startLoginIfAgreed(const std::string& text)
{
    if (mAgreement && !mAgreement->agreed())
        AgreementRow::showNotice();
    else
        startLogin(text);
}

void TrdLoginScene::startLoginByItself()
{
    if (mAutoLogin)
        startLogin("");
}

void TrdLoginScene::initSDK()
{
    TrdLogin::initChannelSdk(guarded(this, [this] { startLoginByItself(); }));
}

void TrdLoginScene::startLogin(const std::string& text)
{
    const TrdLogin::Command* command = TrdLogin::loginCommand(Version);
    if (!command) {
        velk::Log::Verbose(velk::kTraceTag, "invalid platform %d", Version);
        return;
    }
    // The tencent SDK shows its own pages, which may take longer than any wait.
    const bool dismissAtTimeout = !is(kYyb, kYyb99, kQq3);
    if (WaitLayer* overlay = waitLayer())
        overlay->beginWait(kWaitConnect, "登录中", kSdkWaitSeconds, dismissAtTimeout);
    ThirdSDK::Get()->call(command->name, command->passesText ? text : "",
                          guarded(this, [this](const std::string& result) { onSdkResult(result); }));
}

void TrdLoginScene::onSdkResult(const std::string& result)
{
    using TrdLogin::Verdict;

    if (WaitLayer* overlay = waitLayer())
        overlay->endWait(kWaitConnect);
    switch (TrdLogin::readAnswer(Version, result, Zorv::GetIMEI(), mCredentials)) {
    case Verdict::Accepted: doLogin(); break;
    case Verdict::Refused: Zorv::ShowAlert(TextMng::get("Error"), TextMng::get("AccreditFailure")); break;
    case Verdict::RefusedWithReason:
        Zorv::ShowAlert(TextMng::get("Error"), TextMng::get("AccreditFailure") + result.substr(1));
        break;
    case Verdict::RefusedQuietly: MenuTips::ShowTips(TextMng::get("AccreditFailure")); break;
    }
}

void TrdLoginScene::doLogin()
{
    startRoad([this] { sendLogin(); });
}

void TrdLoginScene::sendLogin()
{
    const std::string deviceId = Zorv::GetDeviceID();
    const std::vector<std::string>& list = mCredentials.list;
    if (isBetween(kZpgameIos, kZpgameV3) && list.size() >= 2)
        ClientHelper::DoLoginQe314(list[0], list[1], deviceId, awaitLoginResult("LoginTip"));
    else if (list.size() >= 2)
        ClientHelper::DoLoginTRD(deviceId, list, awaitLoginResult("LoginTip"));
    else if (!mCredentials.sdkUser.empty())
        ClientHelper::DoLogin3RD(mCredentials.sdkUser, deviceId, awaitLoginResult("LoginTip"));
    else
        Zorv::ShowAlert("Error", "Error Platform, Update Please");
}

void TrdLoginScene::onLoginOK(const res_role_login& reply)
{
    LocalAccountsMng& accounts = DataMng::Get()->getAccountsMng();
    accounts.load();
    LocalAccountItem item;
    item.uid = reply.playerId;
    item.setAccountType(reply.accountKind);
    item.account = mCredentials.sdkUser;
    item.nickname = reply.nickname;
    // Only in memory: the SDK signs this player in again, so nothing of it is written.
    accounts.addAccount(item);

    Screens::showLobbyLoading();
    LogUserData(reply.playerId, reply.nickname);
    ClientHelper::DoLogAction(FunnelNode::kSignedIn);
}

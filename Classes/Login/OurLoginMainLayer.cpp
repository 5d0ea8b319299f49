#include "Login/OurLoginMainLayer.h"

#include "Config/Channel.h"
#include "Config/DesignScreen.h"
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/LocalAccountsMng.h"
#include "Login/AgreementRow.h"
#include "Login/LoginButton.h"
#include "Login/LoginButtonShine.h"
#include "Login/OurCurrentUser.h"
#include "SDK/AdConfig.h"
#include "shared/android/Device.h"
#include "velk_engine2dx/Kit.h"

namespace SrcOurLoginMainLayer {
constexpr const char* kFacebookImage = "image_login_btn_login_fb.png";
constexpr const char* kQuickImage = "image_login_btn_quick_bg.png";
constexpr const char* kLoginImage = "image_login_btn_login_bg.png";
constexpr const char* kRegisterImage = "image_login_btn_register_bg.png";
constexpr float kFacebookY = 54;
constexpr float kFacebookYWithAccount = 148;
constexpr float kQuickY = 335.5f;
constexpr float kLoginY = 242;
constexpr float kRegisterY = 148;
constexpr float kAccountRowY = 242;
constexpr float kLoginYWithAccount = 336.5f;
constexpr float kAgreementY = 20;
} // namespace SrcOurLoginMainLayer

namespace {

enum ZOrder { kButtonZ = 0, kAccountRowZ = 10, kShineZ = 10 };

} // namespace

OurLoginMainLayer::OurLoginMainLayer(OurLoginCallback callback) : mCallback(std::move(callback))
{
    using namespace SrcOurLoginMainLayer;

    LocalAccountsMng& accounts = DataMng::Get()->getAccountsMng();
    accounts.cleanOther();
    if (AdConfig::Get()->facebook.use)
        mFacebookButton = addAction(kFacebookImage, nullptr, kFacebookY, [this] { mCallback(kActFacebook); });

    if (accounts.getAccountsCount() > 0)
        buildStoredAccount();
    else
        buildFirstVisit();

    if (Channel::is(Channel::kVivo))
        mAgreement = addChild(new AgreementRow(kAgreementY));
}

TextButton* OurLoginMainLayer::addAction(const char* image, const char* captionKey, float bottomY,
                                         std::function<void()> onTap)
{
    auto* button = addChild(
        new LoginButton(ButtonInfo3{image, 2}, captionKey ? TextMng::get(captionKey) : "", std::move(onTap)), kButtonZ);
    button->setPosition(ccex::P::middle_bottom(0, bottomY));
    return button;
}

void OurLoginMainLayer::buildStoredAccount()
{
    using namespace SrcOurLoginMainLayer;

    const LocalAccountItem& latest = DataMng::Get()->getAccountsMng().getAccount(0);
    auto* row = addChild(new OurCurrentUser(latest.account, latest.type, mCallback), kAccountRowZ);
    row->setPosition(ccex::P::middle_bottom(0, kAccountRowY));
    addAction(kLoginImage, "LoginBtn", kLoginYWithAccount, [this] { actIfAgreed(kActLoginSelected); });
    addChild(new LoginButtonShine, kShineZ);
    if (mFacebookButton)
        mFacebookButton->setY(kFacebookYWithAccount);
}

void OurLoginMainLayer::buildFirstVisit()
{
    using namespace SrcOurLoginMainLayer;

    if (!Zorv::GetDeviceID().empty())
        addAction(kQuickImage, "QickLoginBtn", kQuickY, [this] { actIfAgreed(kActQuickLogin); });
    addAction(kLoginImage, "LoginBtn", kLoginY, [this] { actIfAgreed(kActShowLogin); });
    addAction(kRegisterImage, "RegisterBtn", kRegisterY, [this] { mCallback(kActShowRegister); });
}

void OurLoginMainLayer::actIfAgreed(OurLoginAct act)
{
    if (mAgreement && !mAgreement->agreed())
        AgreementRow::showNotice();
    else
        mCallback(act);
}

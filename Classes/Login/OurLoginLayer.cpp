#include "Login/OurLoginLayer.h"

#include "Config/GlobalText.h"
#include "Config/TextMng.h"
#include "Part/TextButton.h"

namespace SrcOurLoginLayer {
constexpr const char* kLoginImage = "image_login_btn_login_bg.png";
constexpr float kLoginY = 148;
constexpr float kNameY = 335.5f;
constexpr float kPasswordY = 242;
} // namespace SrcOurLoginLayer

OurLoginLayer::OurLoginLayer(CredentialsCallback callback) : mCallback(std::move(callback))
{
    using namespace SrcOurLoginLayer;

    mLoginButton = addSubmit(kLoginImage, "LoginBtn", kLoginY, [this] { onLogin(); });
    mNameBox = addBox("UsernameBtn", kNameY, [this] {
        askText("InputUsernameTip", mAccount, false, [this](bool ok, std::string text) { setUsername(ok, text); });
    });
    mPasswordBox = addBox("PasswordBtn", kPasswordY, [this] {
        askText("InputPasswordTip", "", true, [this](bool ok, std::string text) { setPassword(ok, text); });
    });
}

void OurLoginLayer::setUsername(bool ok, const std::string& text)
{
    takeName(ok, text, mAccount, mNameBox);
}

void OurLoginLayer::setPassword(bool ok, const std::string& text)
{
    if (!ok)
        return;
    if (Global::IsValidPassword(text)) {
        mPassword = text;
        mPasswordBox->label()->setText(masked(text));
    } else {
        mPasswordBox->label()->setText(TextMng::get("InvalidPasswordTip"));
    }
}

void OurLoginLayer::onLogin()
{
    if (!Global::IsValidUserName(mAccount))
        refuse("InvalidUsernameTip");
    else if (!Global::IsValidPassword(mPassword))
        refuse("InvalidPasswordTip");
    else
        mCallback(mAccount, mPassword);
}

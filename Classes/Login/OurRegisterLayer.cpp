#include "Login/OurRegisterLayer.h"

#include "Config/GlobalText.h"
#include "Config/TextMng.h"
#include "Part/TextButton.h"

namespace SrcOurRegisterLayer {
constexpr const char* kSubmitImage = "image_login_btn_register_bg.png";
constexpr float kSubmitY = 54;
constexpr float kNameY = 335.5f;
constexpr float kPasswordY = 242;
constexpr float kVerifyY = 148;
} // namespace SrcOurRegisterLayer

OurRegisterLayer::OurRegisterLayer(CredentialsCallback callback, bool bind) : mCallback(std::move(callback))
{
    using namespace SrcOurRegisterLayer;

    mSubmitButton = addSubmit(kSubmitImage, bind ? "BindBtn" : "RegisterBtn", kSubmitY, [this] { onSubmit(); });
    mNameBox = addBox("UsernameBtn", kNameY, [this] {
        askText("InputUsernameTip", mAccount, false, [this](bool ok, std::string text) { setUsername(ok, text); });
    });
    mPasswordBox = addBox("PasswordBtn", kPasswordY, [this] {
        askText("InputPasswordTip", "", true, [this](bool ok, std::string text) { setPassword(ok, text); });
    });
    mVerifyBox = addBox("VerifyBtn", kVerifyY, [this] {
        askText("InputPasswordTip", "", true, [this](bool ok, std::string text) { setVerify(ok, text); });
    });
}

void OurRegisterLayer::setUsername(bool ok, const std::string& text)
{
    takeName(ok, text, mAccount, mNameBox);
}

void OurRegisterLayer::setPassword(bool ok, const std::string& text)
{
    if (!ok)
        return;
    mPassword = text;
    mPasswordBox->label()->setText(Global::IsValidPassword(text) ? masked(text) : TextMng::get("InvalidPasswordTip"));
}

void OurRegisterLayer::setVerify(bool ok, const std::string& text)
{
    if (!ok)
        return;
    mVerify = text;
    if (!Global::IsValidPassword(text))
        mVerifyBox->label()->setText(TextMng::get("InvalidPasswordTip"));
    else if (text != mPassword)
        mVerifyBox->label()->setText(TextMng::get("IncampitablePassword"));
    else
        mVerifyBox->label()->setText(masked(text));
}

void OurRegisterLayer::onSubmit()
{
    if (!Global::IsValidUserName(mAccount))
        refuse("InvalidUsernameTip");
    else if (!Global::IsValidPassword(mPassword))
        refuse("InvalidPasswordTip");
    else if (mVerify != mPassword)
        refuse("IncampitablePassword");
    else
        mCallback(mAccount, mPassword);
}

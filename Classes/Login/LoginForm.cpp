/*
 * Supplies the text boxes, the submit button and the text entry that a login form is put together
 * from. A box is itself a button whose tap runs the caller's action; that action can call askText,
 * and the answer can go to takeName, which stores the name and updates the box's label.
 */
#include "Login/LoginForm.h"

#include "Config/DesignScreen.h"
#include "Config/GlobalText.h"
#include "Config/TextMng.h"
#include "Guarded.h"
#include "Login/LoginButton.h"
#include "Part/TextButton.h"
#include "shared/android/Alert.h"
#include "shared/android/TextInput.h"
#include "velk_engine2dx/Kit.h"

namespace SrcLoginForm {
const ButtonInfo3 btInputBox{"image_login_input_box.png", 1};
constexpr int kBoxFontSize = 32;
/// The faint ink of a box's caption or entry.
constexpr uint32_t kBoxTextRgba = 0x00000091;
/// Account names and passwords are at most this long.
constexpr int kMaxLength = 18;
} // namespace SrcLoginForm

std::string LoginForm::masked(const std::string& password)
{
    // One star a byte, which is one a character for the ASCII entry that askText requests; an
    // empty password gives an empty string.
    return std::string(password.size(), '*');
}

TextButton* LoginForm::addBox(const char* captionKey, float bottomY, std::function<void()> onTap)
{
    using namespace SrcLoginForm;

    auto* box = addChild(new TextButton(
        btInputBox, TextMng::get(captionKey), kBoxFontSize,
        [onTap = std::move(onTap)] {
            // A box is a plain TextButton, so the sound is played here. Unlike in LoginButton,
            // onTap is not tested and must not be empty.
            LoginButton::playPress();
            onTap();
        },
        kBoxTextRgba));
    box->setPosition(ccex::P::middle_bottom(0, bottomY));
    return box;
}

TextButton* LoginForm::addSubmit(const std::string& image, const char* captionKey, float bottomY,
                                 std::function<void()> onTap)
{
    auto* button = addChild(new LoginButton(ButtonInfo3{image, 2}, TextMng::get(captionKey), std::move(onTap)));
    button->setPosition(ccex::P::middle_bottom(0, bottomY));
    return button;
}

void LoginForm::askText(const char* titleKey, std::string defaultText, bool secret, TextCallback onAnswer)
{
    Zorv::Text::InputString(TextMng::get(titleKey), Zorv::Text::kInputAscii, guarded(this, std::move(onAnswer)),
                            SrcLoginForm::kMaxLength, 0, std::move(defaultText), secret);
}

void LoginForm::refuse(const char* messageKey)
{
    Zorv::ShowAlert(TextMng::get("Tip"), TextMng::get(messageKey));
}

void LoginForm::takeName(bool ok, const std::string& text, std::string& name, TextButton* box)
{
    if (!ok)
        return;
    // The name is stored even when the check below refuses it, so a stored name is no proof of a
    // valid one.
    name = text;
    box->label()->setText(Global::IsValidUserName(text) ? text : TextMng::get("InvalidUsernameTip"));
}

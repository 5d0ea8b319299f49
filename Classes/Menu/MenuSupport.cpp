/*
 * Lists the support contacts from RemoteConfig, one row each, with a button whose action kindOf
 * picks from the contact's name. Show is the way in: it either puts up this dialog or starts the
 * Qiyu chat, never both. The helpers above the class do the work of a press and need nothing from
 * the dialog.
 */
#include "Menu/MenuSupport.h"

#include "Audio.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "GameScene.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuTips.h"
#include "SDK/ExQiyu.h"
#include "SDK/ThirdSDK.h"
#include "shared/android/Alert.h"
#include "shared/android/Device.h"
#include "shared/android/Net.h"
#include "velk/Settings.h"
#include "velk_engine2dx/Kit.h"

namespace SrcMenuSupport {
const LabelSystemInfo lbContact{24, kWhite, {-229, 0}, Anchor::kLeft, HAlign::Left};
constexpr float kContactWidth = 330;
constexpr float kButtonX = 188;
constexpr float kButtonScale = 0.85f;
constexpr Color kCaptionColor{95, 42, 0};
constexpr float kRowPitch = 70;
constexpr float kRowsCentreY = -25;
} // namespace SrcMenuSupport

namespace {

constexpr float kCopiedTipSeconds = 3;

void copyContact(const std::string& value)
{
    Zorv::copyPasteBoard(value);
    // When the tip cannot be shown, a system alert tells the player instead.
    if (!MenuTips::ShowTips(TextMng::get("Copied"), kCopiedTipSeconds))
        Zorv::ShowAlert("", TextMng::get("Copied"));
}

void writeMail(const std::string& address)
{
    const std::string subject = TextMng::get("SpEmailTitle");
    const std::string body = TextMng::get("SpEmailMsg");
    // The mail program outside the app is the fallback when the in-app one does not take the mail.
    if (!Zorv::Email::SendMailInAppTo(address, subject, body, nullptr))
        Zorv::Email::SendMailOutAppTo(address, subject, body);
}

/// The value is the page's id, perhaps followed by "@" and its title.
void openFacebookPage(const std::string& value)
{
    // "123@Club" opens "123"; without an "@" the whole value is the id.
    ThirdSDK::Get()->call("fb-open", value.substr(0, value.find('@')), nullptr);
}

struct RowKind {
    std::string caption;
    void (*use)(const std::string& value);
};

RowKind kindOf(const std::string& name)
{
    const auto mentions = [&](const std::string& word) { return name.find(word) != std::string::npos; };
    // The phone word is tested first, so a name that has it gets the copy button even if it also
    // mentions "Email" or "Facebook". Any name that matches nothing is copied as well. The match
    // is by case.
    if (!mentions(TextMng::get("PhoneServiceKey"))) {
        if (mentions("Email"))
            return {TextMng::get("OnStartMail"), writeMail};
        if (mentions("Facebook"))
            return {TextMng::get("OnOpenFacebook"), openFacebookPage};
    }
    return {TextMng::get("OnCopy"), copyContact};
}

} // namespace

void MenuSupport::Show()
{
    if (!RemoteConfig::Get()->getBoolValue("k_use_7yu", false)) {
        GameScene::ShowMenu(new MenuSupport);
        return;
    }
    const auto& settings = velk::Settings::current();
    // The chat needs its key and title before it connects.
    ExQiyu::Get()->init(settings.sdkKey("qiyu"), settings.productTitle);
    ExQiyu::Get()->connect();
}

MenuSupport::MenuSupport() : MenuLitBase(1, false, 0, true)
{
    using namespace SrcMenuSupport;

    setTitle(TextMng::get("SupportInfo"));
    const auto& contacts = RemoteConfig::Get()->getService();
    // Centres the rows about -25: three contacts stand at 45, -25 and -95, and a single one at
    // -25.
    float y = kRowsCentreY + kRowPitch * float(contacts.size() - 1) / 2;
    for (const ServiceData& contact : contacts) {
        const RowKind kind = kindOf(contact.name);
        // The action and the value are copied into the callback, since the row's kind is gone
        // after this pass of the loop.
        const auto onPress = withPressSound([use = kind.use, value = contact.value] { use(value); });
        TextButton* button = addChild(centred(makeDialogButton(kind.caption, {kButtonX, y}, onPress)));
        button->label()->setTextColor(kCaptionColor);
        button->setScale(kButtonScale);

        Label* label = LoadLabel(lbContact, contact.name + ": " + contact.value);
        // From -229 the text may reach 101, which keeps a long contact clear of the button centred
        // at 188.
        label->setShrinkWidth(kContactWidth);
        label->setY(y);
        addChild(centred(label));
        y -= kRowPitch;
    }
}

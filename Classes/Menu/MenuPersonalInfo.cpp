/*
 * Lets the player edit a name, a phone number and an address and sends them to the server. Edits
 * go into mEdited, a copy of the stored data, and the stored data changes only when the server
 * accepts, so comparing the two tells whether anything is unsent. A tap on a field goes through
 * ask to the text input, and the field's setter checks the answer before it updates the copy and
 * the shown text together. From there commit sends the copy, committed handles the reply, and
 * onClose asks before unsent edits are dropped.
 */
#include "Menu/MenuPersonalInfo.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "GameScene.h"
#include "Guarded.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuTips.h"
#include "Menu/TextFaults.h"
#include "Part/ScrollLabel.h"
#include "Protocol/PlayerMessages.h"
#include "Reply.h"
#include "shared/android/TextInput.h"
#include "velk/UTF8Util.h"
#include "velk_engine2dx/Kit.h"

#include <algorithm>

namespace SrcPersonalInfo {
/// Offsets from the middle of the screen.
const ButtonInfo3 btNameBox{"image_snatch_info_input1.png", 1, {0, 142}};
const ButtonInfo3 btPhoneBox{"image_snatch_info_input1.png", 1, {0, 89}};
const SpriteInfo spAddressBox{"image_snatch_info_input2.png", {0, -23}};
const LabelSystemInfo lbName{28, kWhite, {-101, 142}, Anchor::kLeft, HAlign::Left};
const LabelSystemInfo lbPhone{28, kWhite, {-101, 89}, Anchor::kLeft, HAlign::Left};
const LabelSystemInfo lbNameCaption{28, kWhite, {-172, 142}, Anchor::kLeft, HAlign::Left};
const LabelSystemInfo lbPhoneCaption{28, kWhite, {-172, 89}, Anchor::kLeft, HAlign::Left};
const LabelSystemInfo lbAddressCaption{28, kWhite, {-136, 53}, Anchor::kTop, HAlign::Left, VAlign::Top};
const LabelSystemInfo lbTips{20, kWhite, {0, -158}};
constexpr Vec2 kAddress{33, -22};
constexpr Size kAddressView{284, 147};
constexpr Vec2 kCommit{0, -254};
const MenuPersonalInfo::Field kNameField{"PleaseEnterYourRealName", Zorv::Text::kInputName, 6, 0};
const MenuPersonalInfo::Field kPhoneField{"PleaseEnterYourPhoneNumber", Zorv::Text::kInputNumber, 13, 0};
const MenuPersonalInfo::Field kAddressField{"PleaseEnterYourAdress", Zorv::Text::kInputAny, 5, 50};

constexpr int kAddressFontSize = 28;
/// The least space between a caption and its value.
constexpr float kCaptionGap = 8;
} // namespace SrcPersonalInfo

using namespace SrcPersonalInfo;

namespace {

// Gives a reference, since committed writes the accepted data through it.
MyPersonalData& stored()
{
    return DataMng::Get()->personalData();
}

void tip(const std::string& text)
{
    MenuTips::ShowTips(text, MenuTips::kUntilPressed);
}

// Compares just the three fields that this dialog edits. A field added to the dialog must be added
// here too, or a change to it would go unnoticed.
bool operator==(const MyPersonalData& one, const MyPersonalData& other)
{
    return one.name == other.name && one.phone == other.phone && one.address == other.address;
}

} // namespace

MenuPersonalInfo::MenuPersonalInfo() : MenuFatBase(true, 0), mEdited(stored())
{
    setTitle(TextMng::get("Adress"));
    // Must come before buildCaptions, which measures mAddressBox.
    buildFields();
    buildCaptions();
    addChild(makeDialogButton(TextMng::get("CommitChanges"), ccex::P::middle(kCommit),
                              withPressSound([this] { commit(); })));
    Label* tips = addChild(centred(LoadLabel(lbTips, TextMng::get("TheInformationOfYouPleaseConfirm"))));
    tips->setWrapWidth(ccex::P::width());
}

void MenuPersonalInfo::buildCaptions()
{
    // A caption longer than its place before the value shrinks into it.
    auto caption = [this](const LabelSystemInfo& info, const char* key, float room) {
        Label* label = addChild(centred(LoadLabel(info, TextMng::get(key))));
        // The name's room is -101 - (-172) - 8 = 63, so a caption 90 wide is scaled to 0.7, while
        // one of 63 or less keeps its size.
        if (label->size().width > room)
            label->setScale(room / label->size().width);
        return label;
    };
    caption(lbNameCaption, "Name", lbName.position.x - lbNameCaption.position.x - kCaptionGap);
    caption(lbPhoneCaption, "Phone", lbPhone.position.x - lbPhoneCaption.position.x - kCaptionGap);

    // The address's caption is centred in the box's part left of the text, which is narrower than the caption's
    // own place would need.
    const float boxLeft = mAddressBox->position().x - mAddressBox->size().width / 2;
    // The text view is centred on kAddress, so its left edge lies at 33 - 284 / 2 = -109 from the
    // middle of the screen.
    const float textLeft = ccex::P::middle(kAddress).x - kAddressView.width / 2;
    Label* address = caption(lbAddressCaption, "Adress", textLeft - boxLeft - 2 * kCaptionGap);
    // Replaces the x from lbAddressCaption; only the y given there still counts.
    address->setX((boxLeft + textLeft) / 2);
}

void MenuPersonalInfo::buildFields()
{
    Menu* boxes = addChild(CreateMenu());
    boxes->addChild(centred(LoadButton(btNameBox)))->setCallback(withPressSound([this] {
        // The current value is read at the tap, so the input opens with the latest edit and not
        // with the text from when the dialog was built.
        ask(kNameField, mEdited.name, [this](const std::string& name) { setName(name); });
    }));
    boxes->addChild(centred(LoadButton(btPhoneBox)))->setCallback(withPressSound([this] {
        ask(kPhoneField, mEdited.phone, [this](const std::string& phone) { setPhone(phone); });
    }));
    mAddressBox = addChild(centred(LoadSprite(spAddressBox)));

    mName = addChild(centred(LoadLabel(lbName, mEdited.name)));
    mPhone = addChild(centred(LoadLabel(lbPhone, mEdited.phone)));
    mAddress = addChild(new ScrollLabel(mEdited.address, kAddressFontSize, kAddressView));
    mAddress->setPosition(ccex::P::middle(kAddress));
    // The address's box is a plain sprite, unlike the two buttons above, so the scrolling text has
    // to report the tap.
    mAddress->setOnTouched(withPressSound(
        [this] { ask(kAddressField, mEdited.address, [this](const std::string& address) { setAddress(address); }); }));
}

void MenuPersonalInfo::ask(const Field& field, const std::string& current, std::function<void(std::string)> onText)
{
    // A cancelled or empty answer changes nothing, so a field that has a value can't be emptied
    // from here.
    auto answered = [onText = std::move(onText)](bool confirmed, const std::string& text) {
        if (confirmed && !text.empty())
            onText(text);
    };
    // Each setter checks what comes back.
    Zorv::Text::InputString(TextMng::get(field.promptKey), field.kind, guarded(this, std::move(answered)), field.limit1,
                            field.limit2, current, false);
}

bool MenuPersonalInfo::fits(const std::string& text, size_t longest)
{
    // Counts characters and not UTF-8 bytes: a common Chinese character takes three bytes but
    // counts once. A text of exactly the longest length still fits.
    if (velk::UTF8Util::GetShared().toUnicode(text).size() <= longest)
        return true;
    tip(TextMng::getFmt("PersonalInfoTooLong_D", int(longest)));
    return false;
}

void MenuPersonalInfo::setName(const std::string& name)
{
    if (!fits(name, kLongestName))
        return;
    mEdited.name = name;
    mName->setText(name);
}

void MenuPersonalInfo::setPhone(const std::string& phone)
{
    std::string digits;
    // Spaces, dashes and other signs are dropped, so "1-23 45" becomes "12345". An answer without
    // a digit leaves the old number in place.
    std::ranges::copy_if(phone, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    if (digits.empty())
        return;
    // A number that is far too long is no number; one of a wrong length is kept, and the player told.
    if (digits.size() > 2 * kPhoneDigits)
        return tip(TextMng::get("PleaseEnterYourRealPhoneNumber"));
    // A number of the wrong length may stay in the copy, because refusalOf stops it at the commit.
    mEdited.phone = digits;
    mPhone->setText(digits);
    if (!isPhoneNumber(digits))
        tip(TextMng::get("PleaseEnterYourRealPhoneNumber"));
}

void MenuPersonalInfo::setAddress(const std::string& address)
{
    if (!fits(address, kLongestAddress))
        return;
    mEdited.address = address;
    mAddress->resetString(address);
}

bool MenuPersonalInfo::isPhoneNumber(const std::string& phone)
{
    // The length is tested first, as front() needs a string that isn't empty. Only the first
    // character is looked at, since setPhone has already reduced typed input to digits.
    return phone.size() == kPhoneDigits && phone.front() == '1';
}

// Returns the text key of the first objection, or nullptr when the data may be sent. The order
// decides what the player reads: data that is not valid is reported as such even if nothing was
// changed, and an unchanged number of the wrong length is reported as no change.
const char* MenuPersonalInfo::refusalOf(const MyPersonalData& edited, const MyPersonalData& stored)
{
    if (!edited.isValid())
        return "PersonalInformationCannotBeEmpty";
    if (edited == stored)
        return "CurrentlyThereIsNoAnyChanges";
    if (!isPhoneNumber(edited.phone))
        return "PleaseEnterYourRealPhoneNumber";
    return nullptr;
}

void MenuPersonalInfo::commit()
{
    if (const char* refusal = refusalOf(mEdited, stored()))
        return tip(TextMng::get(refusal));
    // The stored data is left as it is here; committed updates it once the reply allows it.
    ClientHelper::DoModMyPersonalInfo(
        mEdited.name, mEdited.phone, mEdited.address,
        awaitReply(this, [this](const res_modify_player_info& reply) { committed(reply); }));
}

void MenuPersonalInfo::committed(const res_modify_player_info& reply)
{
    std::string message;
    if (reply.result == kResultOk) {
        message = TextMng::get("ChangeSuccess");
        // Makes the copy and the stored data equal again, so onClose finds nothing unsent.
        stored() = mEdited;
    } else if (reply.result == res_modify_player_info::kEmptyField) {
        message = TextMng::get("ChangeFailure") + TextMng::get("PersonalInformationCannotBeEmpty");
    } else if (const char* fault = textFaultKey(reply.result)) {
        message = TextMng::get("ChangeFailure") + TextMng::get(fault);
    } else {
        // A result without a text of its own is shown as numbers: the message's id and the code.
        message = TextMng::get("ChangeFailure") +
                  TextMng::getFmt("ReturnCode_D_D", int(res_modify_player_info::kId), int(reply.result));
    }
    tip(message);
    // Runs after a failure as well. The stored data is then unchanged, so the next dialog starts
    // from the old values.
    closeMenu();
}

bool MenuPersonalInfo::onClose()
{
    // With nothing unsent the dialog may close at once. Otherwise the answer is false and the
    // alert decides: the handler given with "confirm" calls closeMenu, while the other answer has
    // no handler and leaves the edits as they are.
    if (mEdited == stored())
        return true;
    GameScene::ShowMenuLit(new MenuAlert(TextMng::get("Tip"), TextMng::get("TheChangeNotCommitPleaseExit"),
                                         TextMng::get("Exit"), {}, TextMng::get("confirm"),
                                         guarded(this, [this] { closeMenu(); }), false));
    return false;
}

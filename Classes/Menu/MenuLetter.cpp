/*
 * Lets the player type a letter, check it in a scrolling label and send it to one recipient. The
 * edit button opens the text input, whose answer goes through setLetterText into mText, the one
 * copy that is both shown and sent. Sending checks that text, posts it and waits for the server's
 * reply. A letter that went out closes the dialog, while a refused one leaves it open with its
 * text.
 */
#include "Menu/MenuLetter.h"

#include "Audio.h"
#include "Config/ChatFilter.h"
#include "Config/TextMng.h"
#include "GameScene.h"
#include "Guarded.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuTips.h"
#include "Menu/TextFaults.h"
#include "Part/ScrollLabel.h"
#include "Protocol/MailMessages.h"
#include "Protocol/PlayerText.h"
#include "Reply.h"
#include "shared/android/TextInput.h"
#include "velk_engine2dx/Kit.h"

/// Offsets from the middle of the screen.
namespace SrcMenuLetter {
const SpriteInfo spInputFrame{"image_menu_letter_input_frame.png", {0, -1}};
constexpr Vec2 btEdit{-100, -155};
constexpr Vec2 btSend{100, -155};
constexpr Vec2 posText{0, -1};
constexpr Size kTextView{532, 206};
constexpr int kFontSize = 24;
} // namespace SrcMenuLetter

using namespace SrcMenuLetter;

namespace {

/// The input takes one more, so that a letter that is too long can be told.
constexpr int kInputLimit = req_private_msg::kMaxTextBytes + 1;

void alert(const std::string& title, const std::string& message)
{
    GameScene::ShowMenu(new MenuAlert(title, message, TextMng::get("OK"), {}, false));
}

// Turns a result code into text for the player. The faults that player texts have in common are
// tried first, then those of letters, and any other code is shown as its number.
std::string failure(uint8_t result)
{
    if (const char* fault = textFaultKey(result))
        return TextMng::get(fault);
    switch (result) {
    case res_private_msg::kTooLong: return TextMng::get("MenuLetterSendTooLong");
    case res_private_msg::kSendLimit: return TextMng::get("MenuLetterLimitted");
    case res_private_msg::kMailboxFull: return TextMng::get("MenuLetterMailboxFull");
    default: return TextMng::getFmt("MenuLetterErrorCode_D", result);
    }
}

} // namespace

MenuLetter::MenuLetter(uint32_t uid) : MenuLitBase(0, false, 0, true)
{
    setTitle(TextMng::get("Letter"));
    addChild(centred(LoadSprite(spInputFrame)));
    addChild(centred(makeDialogButton(TextMng::get("MenuLetterEdit"), btEdit, withPressSound([this] { edit(); }))));
    // The recipient is kept only in this closure; no member holds it.
    addChild(centred(makeDialogButton(TextMng::get("SendLetter"), btSend, withPressSound([this, uid] { send(uid); }))),
             1);
    mLabel = addChild(new ScrollLabel("", kFontSize, kTextView));
    mLabel->setPosition(ccex::P::middle(posText));
}

void MenuLetter::edit()
{
    // The answer may come after the dialog has closed, hence the guard around the callback. The
    // present text is handed over so that the player goes on from it.
    Zorv::Text::InputString(TextMng::get("MenuLetterInputTips"), Zorv::Text::kInputAny,
                            guarded(this, [this](bool ok, std::string text) { setLetterText(ok, std::move(text)); }),
                            kInputLimit, 0, mText, false);
}

// Takes over the typed text, or leaves the old letter as it was when the input was cancelled or
// the new text is too long. The length is counted in bytes, after the line ends are made uniform
// and before banned words are filtered.
void MenuLetter::setLetterText(bool ok, std::string text)
{
    if (!ok)
        return;
    // A letter keeps its lines, however the keyboard ends them.
    text = PlayerText::withLineFeeds(text);
    // The letter that was there stays.
    if (text.size() > req_private_msg::kMaxTextBytes) {
        MenuTips::ShowTips(TextMng::get("MenuLetterSendTooLong"), MenuTips::kUntilPressed);
        return;
    }
    mText = ChatFilter::Get()->filter(text);
    // The label gets the filtered text, so that the player sees just what will be sent.
    mLabel->resetString(mText);
}

void MenuLetter::send(uint32_t uid)
{
    if (mText.empty()) {
        MenuTips::ShowTips(TextMng::get("MenuLetterEmpty"), MenuTips::kUntilPressed);
        return;
    }
    // Tested again because the filter ran after the first length check and may have changed the
    // size.
    if (mText.size() > req_private_msg::kMaxTextBytes) {
        alert(TextMng::get("Tip"), TextMng::get("MenuLetterSendTooLong"));
        return;
    }
    ClientHelper::DoSendLetter(uid, mText,
                               awaitReply(this,
                                          [this](const res_private_msg& reply) {
                                              // Two results count as success, zero and kAlsoSent.
                                              if (reply.result == 0 || reply.result == res_private_msg::kAlsoSent) {
                                                  // The removal may free the dialog, so what follows
                                                  // uses no member.
                                                  removeFromParent();
                                                  alert(TextMng::get("Tip"), TextMng::get("MenuLetterSendOK"));
                                              } else {
                                                  alert(TextMng::get("MenuLetterSendFailed"), failure(reply.result));
                                              }
                                          },
                                          {.waitUnsent = true}));
}

/*
 * Shows the shared dialogs, texts, buttons and overlays, each with enough content to be seen.
 * Plain cases are built inside the table; those that need a call after construction have a
 * function of their own. Real captions come from `TextMng`, while placeholder ones are written out
 * here. Unlike samples that fill game data first, these pass what they show directly to the node.
 */
#include "Config/TextMng.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuFullBase.h"
#include "Menu/MenuGotItem.h"
#include "Menu/MenuNotice.h"
#include "Menu/MenuScrollBase.h"
#include "Menu/MenuSound.h"
#include "Menu/MenuTips.h"
#include "Part/HyperLink.h"
#include "Part/NoticeNode.h"
#include "Part/TextButtonEx.h"
#include "WaitLayer.h"
#include "samples/Samples.h"
#include "velk_engine2dx/Kit.h"

namespace {

constexpr int kTicket = 5;
const ButtonInfo3 kButton{"image_menu_shared_bt_big.png", 3};
// Three pieces that read "Ann has won 88,000". The first adds a "c" and the last an "s" of its own
// beside the document's, so one string tries plain and styled pieces. The marquee and the rich
// text share it.
constexpr const char* kDocument =
    R"({"s":26,"d":[{"t":"Ann","c":"FFD700FF"},{"t":" has won "},{"t":"88,000","s":32}]})";

// Gives back the same pointer with its own type, so a bare dialog can be built and titled in one
// expression.
template <typename Dialog>
Dialog* titled(Dialog* dialog)
{
    dialog->setTitle("Title");
    return dialog;
}

std::string longText()
{
    std::string text;
    // Twenty numbered lines, meant to overflow the box; the numbers show how far it has scrolled.
    for (int line = 1; line <= 20; ++line)
        text += TextMng::Format("%d. A message that is too long for its box scrolls inside it.\n", line);
    return text;
}

Node* statement()
{
    // One button label and its handler, where the question below passes two of each; the number of
    // arguments is what separates the two forms. The 5000 is formatted into the text.
    return new MenuAlert(TextMng::get("Tip"), TextMng::getFmt("MenuActivityCommentScore_D", 5000), TextMng::get("OK"),
                         {}, true);
}

Node* question()
{
    return new MenuAlert(TextMng::get("ConnectAbnormal"), TextMng::get("MenuAlertConnectAbnormalTips"),
                         TextMng::get("RestartNow"), {}, TextMng::get("WaitForRecovery"), {}, false);
}

Node* waitOverlay()
{
    auto* overlay = new WaitLayer(false);
    // The layer is told to wait only here, after construction, with the reason, the text and the
    // time limit.
    overlay->beginWait(kWaitConnect, TextMng::get("OnLoading"), kReplyTimeout, true);
    return overlay;
}

Node* marquee()
{
    auto* notice = new NoticeNode;
    // The document is set before `show`, so that the notice has its content when it starts.
    notice->setDocument(kDocument);
    notice->show(4);
    return notice;
}

Node* richText()
{
    // `centred` returns the node it is given, so the typed pointer can still be used to set the
    // data.
    auto* text = centred(new MyRichText);
    text->setData(kDocument);
    return text;
}

Node* markedButton()
{
    auto* button = centred(new TextButton(kButton, "Collect", 24, {}, 0x6D120BFF));
    // The mark is switched on separately, as the constructor takes only the look, the caption and
    // the handler. The glow of the next button is started in the same way.
    button->setMark(true);
    return button;
}

Node* glowingButton()
{
    auto* button = centred(new TextButtonEx(kButton, "Collect", 24, {}));
    button->label()->setTextColor(kButtonTextColor);
    button->startGlow();
    return button;
}

const samples::Area kDialogs{
    {"HyperLink",
     [] {
         return centred(new HyperLink("Privacy policy", 28, {90, 200, 255}, {}, Anchor::kMiddle));
     }},
    {"MenuAlert", statement},
    {"MenuAlert.question", question},
    {"MenuAlertBase", [] { return titled(new MenuAlertBase(true, 0)); }},
    {"MenuAlertMid", [] { return new MenuAlertMid("Help", longText(), "Agree", {}, "Later", {}); }},
    {"MenuFatBase", [] { return titled(new MenuFatBase(true, 0)); }},
    {"MenuFullBase", [] { return titled(new MenuFullBase(true, 0, MenuFullBase::kWithBottomBar)); }},
    {"MenuGotItem",
     [] {
         return new MenuGotItem(kTicket, 120, {82, 666});
     }},
    {"MenuLitBase", [] { return titled(new MenuLitBase(0, true, 0, true)); }},
    {"MenuMidBase", [] { return titled(new MenuMidBase(0, true, 0)); }},
    {"MenuMidBase.2", [] { return titled(new MenuMidBase(2, true, 0)); }},
    {"MenuMidBase.3", [] { return titled(new MenuMidBase(3, true, 0)); }},
    {"MenuMidBase.4", [] { return titled(new MenuMidBase(4, true, 0)); }},
    {"MenuNotice", [] { return new MenuNotice(TextMng::get("PoorQualityOfTheNet"), 3); }},
    {"MenuScrollBase", [] { return new MenuScrollBase; }},
    {"MenuSound", [] { return new MenuSound; }},
    {"MenuTips", [] { return new MenuTips(TextMng::get("KeyGotMsg"), MenuTips::kUntilPressed, {}); }},
    {"MyRichText", richText},
    {"NoticeNode", marquee},
    {"TextButton", markedButton},
    {"TextButtonEx", glowingButton},
    {"TicketFly",
     [] {
         return new TicketFly(kTicket, {900, 500}, {300, 80}, 0.2f);
     }},
    {"WaitLayer", waitOverlay},
};

} // namespace

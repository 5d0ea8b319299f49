/*
 * Builds fixed-layout message boxes on top of the shared dialog frames. Each constructor sets up
 * its frame, places the message, then hands its captions and callbacks to one helper that lays out
 * the button row. The small box keeps its message label so that a caller can restyle it
 * afterwards, while the middle-sized one wraps its text in a scrolling view and keeps no pointer
 * to it.
 */
#include "Menu/MenuAlert.h"

#include "Menu/DialogKit.h"
#include "Part/ScrollLabel.h"
#include "velk_engine2dx/Kit.h"

namespace SrcMenuAlert {
const LabelSystemSimInfo lbStatement{22, {}, Anchor::kMiddle, HAlign::Left};
const LabelSystemSimInfo lbQuestion{32};
constexpr float kMessageWidth = 515;
constexpr float kButtonY = -155;
} // namespace SrcMenuAlert

namespace SrcMenuAlertMid {
constexpr int kFontSize = 32;
constexpr Size kMessageView{1000, 412};
constexpr float kButtonY = -256;
} // namespace SrcMenuAlertMid

namespace {

constexpr int kContentZ = 1;
constexpr float kButtonSpacing = 300;

struct Choice {
    std::string text;
    std::function<void()> callback;
};

// Spreads the buttons evenly about the middle, in the order given. Each choice's callback is
// wrapped together with the closing of `box`, so callers pass only their own action.
void addButtons(Node* box, float y, std::initializer_list<Choice> choices)
{
    // The row is (count - 1) spacings wide and starts half of that left of the middle: one button
    // gives x = 0, two give -150 and then 150.
    float x = -kButtonSpacing * float(choices.size() - 1) / 2;
    for (const Choice& choice : choices) {
        box->addChild(centred(makeDialogButton(choice.text, {x, y}, thenClose(box, choice.callback))), kContentZ);
        x += kButtonSpacing;
    }
}

// Runs from the initialiser lists, after the frame base has been built, so `box` can already take
// children there.
Label* addMessage(Node* box, const LabelSystemSimInfo& info, std::string message)
{
    Label* label = box->addChild(centred(LoadLabel(info, std::move(message))), kContentZ);
    label->setWrapWidth(SrcMenuAlert::kMessageWidth);
    return label;
}

} // namespace

MenuAlert::MenuAlert(std::string title, std::string message, const std::string& button, Callback callback,
                     bool closeButton)
    : MenuLitBase(0, false, 0, closeButton), mMessage(addMessage(this, SrcMenuAlert::lbStatement, std::move(message)))
{
    setTitle(std::move(title));
    addButtons(this, SrcMenuAlert::kButtonY, {{button, std::move(callback)}});
}

MenuAlert::MenuAlert(std::string title, std::string message, const std::string& firstButton, Callback onFirst,
                     const std::string& secondButton, Callback onSecond, bool closeButton)
    : MenuLitBase(0, false, 0, closeButton), mMessage(addMessage(this, SrcMenuAlert::lbQuestion, std::move(message)))
{
    setTitle(std::move(title));
    addButtons(this, SrcMenuAlert::kButtonY, {{firstButton, std::move(onFirst)}, {secondButton, std::move(onSecond)}});
}

// The shared part of both public constructors, which delegate here first and then add their
// buttons.
MenuAlertMid::MenuAlertMid(std::string title, const std::string& message) : MenuMidBase(1, false, 0)
{
    setTitle(std::move(title));
    addChild(centred(new ScrollLabel(message, SrcMenuAlertMid::kFontSize, SrcMenuAlertMid::kMessageView)), kContentZ);
}

MenuAlertMid::MenuAlertMid(std::string title, const std::string& message, const std::string& button, Callback callback)
    : MenuAlertMid(std::move(title), message)
{
    addButtons(this, SrcMenuAlertMid::kButtonY, {{button, std::move(callback)}});
}

MenuAlertMid::MenuAlertMid(std::string title, const std::string& message, const std::string& firstButton,
                           Callback onFirst, const std::string& secondButton, Callback onSecond)
    : MenuAlertMid(std::move(title), message)
{
    addButtons(this, SrcMenuAlertMid::kButtonY,
               {{firstButton, std::move(onFirst)}, {secondButton, std::move(onSecond)}});
}

/*
 * Shows a message above a row of buttons and hands the index of the pressed one to a callback. The
 * constructor fits the text and opens the dialog at once, so callers need not keep the pointer;
 * ask() builds a question with two answers on top of this.
 */
#include "desktop/AlertDialog.h"

#include "engine/Label.h"
#include "engine/Shapes.h"

using namespace engine;

namespace desktop {
namespace {

constexpr Color kMessageColor{238, 232, 255};
constexpr float kMessageFonts[] = {28, 24, 20, 16};
constexpr float kMinBodyHeight = 90;
constexpr float kMaxBodyHeight = 440;

/// More than fits at the smallest size. Messages can come from outside, at any length.
constexpr size_t kMaxShownBytes = 3000;

} // namespace

AlertDialog::AlertDialog(std::string title, std::string message, std::vector<std::string> buttons, Answer answer)
    : Dialog(title, buttons.empty() ? std::vector<std::string>{isChinese(title + message) ? "好" : "OK"} : buttons),
      mMessage(std::move(message)), mAnswer(std::move(answer))
{
    open(buildBody());
}

Node* AlertDialog::buildBody() const
{
    auto* label = new Label("", kMessageFonts[0]);
    label->setTextColor(kMessageColor);
    label->setAlignment(HAlign::Centre);
    label->setWrapWidth(kBodyWidth);
    label->setText(mMessage.substr(0, kMaxShownBytes));
    // Steps down through the sizes while the text is too tall; text that fits is left alone, and
    // text that never fits ends at 16.
    for (const float size : kMessageFonts) {
        if (label->size().height > kMaxBodyHeight)
            label->setFontSize(size);
    }

    // Text 500 high in a body of 440 is centred at 190, not 220, so its top meets the body's top
    // and the excess of 60 falls below the bottom.
    const float textHeight = label->size().height;
    const float height = std::clamp(textHeight, kMinBodyHeight, kMaxBodyHeight);
    auto* body = new Viewport({kBodyWidth, height});
    // Centred, unless that would cut off its beginning.
    body->addChild(label)->setPosition({kBodyWidth / 2, std::min(height / 2, height - textHeight / 2)});
    return body;
}

bool AlertDialog::onKey(Key key)
{
    if ((key == Key::Enter || key == Key::Escape) && buttons().size() == 1)
        press(0);
    else if (key == Key::Escape && mCancelButton)
        press(*mCancelButton);
    // Claims even the keys that press nothing, so that they count as handled.
    return true;
}

void AlertDialog::onAnswered(int button)
{
    if (mAnswer)
        mAnswer(button);
}

void ask(std::string title, std::string question, std::string agreeText, std::function<void(bool)> answer)
{
    auto* dialog = new AlertDialog(std::move(title), std::move(question), {std::move(agreeText), "Cancel"},
                                   [answer = std::move(answer)](int button) { answer(button == 0); });
    // "Cancel" has index 1, so Escape reaches the answer as false.
    dialog->setCancelButton(1);
}

} // namespace desktop

#include "desktop/InputDialog.h"

#include "desktop/TextField.h"

using namespace engine;

namespace desktop {

InputDialog::InputDialog(const InputRequest& request, Answer answer)
    : Dialog(request.title, captionsFor(request)), mField(new TextField(kBodyWidth, request.secret)),
      mAnswer(std::move(answer))
{
    mField->setText(request.text);
    open(mField);
}

// The client's two captions are Chinese whatever language it plays in.
std::vector<std::string> InputDialog::captionsFor(const InputRequest& request)
{
    const InputRequest english;
    const InputRequest& source = isChinese(request.confirmText) && !isChinese(request.title) ? english : request;
    return {source.confirmText, source.cancelText};
}

std::string InputDialog::text() const
{
    return mField->text();
}

void InputDialog::submit(const std::string& text)
{
    mField->setText(text);
    press(kConfirm);
}

void InputDialog::onText(const std::string& text)
{
    mField->insert(text);
}

void InputDialog::onComposition(const std::string& text)
{
    mField->setComposition(text);
}

bool InputDialog::onKey(Key key)
{
    // While an input method composes, the keys are meant for it.
    if (mField->isComposing())
        return true;
    if (key == Key::Enter)
        press(kConfirm);
    else if (key == Key::Escape)
        press(kCancel);
    else
        mField->edit(key);
    return true;
}

void InputDialog::onAnswered(int button)
{
    const bool confirmed = button == kConfirm;
    mAnswer(confirmed, confirmed ? text() : "");
}

} // namespace desktop

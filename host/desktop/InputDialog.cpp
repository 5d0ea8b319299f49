#include "desktop/InputDialog.h"

#include "engine/EditBox.h"

using namespace engine;

namespace desktop {
namespace {

constexpr size_t kMaxCharacters = 1000;
constexpr float kFieldHeight = 68;
constexpr float kFieldCorner = 14;
constexpr float kFieldRim = 2;
constexpr float kFieldPadding = 8;
constexpr float kFieldFont = 30;
constexpr Color kRimColor{150, 126, 232};
constexpr Color kWellTop{10, 6, 32};
constexpr Color kWellBottom{24, 16, 60};

Node* makeWell(Size size)
{
    auto* well = new ShapeNode;
    well->setSize(size);
    well->addRoundedRect({{}, size}, kFieldCorner, kRimColor, kRimColor);
    well->addRoundedRect({kFieldRim, kFieldRim, size.width - 2 * kFieldRim, size.height - 2 * kFieldRim},
                         kFieldCorner - kFieldRim, kWellTop, kWellBottom);
    return well;
}

} // namespace

InputDialog::InputDialog(const InputRequest& request, Answer answer)
    : Dialog(request.title, captionsFor(request)), mAnswer(std::move(answer))
{
    Node* well = makeWell({kBodyWidth, kFieldHeight});
    mField = well->addChild(new EditBox({kBodyWidth - 2 * kFieldPadding, kFieldHeight}, nullptr, kFieldFont, kWhite));
    mField->setPosition(well->size().centre());
    mField->setSecret(request.secret);
    mField->setMaxLength(kMaxCharacters);
    mField->setText(request.text);

    // The only field never loses the focus. The dialog takes the keyboard after it, and passes on what edits.
    mField->removeAllTouchListeners();
    mField->setEditing(true);
    open(well);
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
    mComposing = false;
    mField->onText(text);
}

void InputDialog::onComposition(const std::string& text)
{
    mComposing = !text.empty();
    mField->onComposition(text);
}

bool InputDialog::onKey(Key key)
{
    // While an input method composes, the keys are meant for it.
    if (mComposing)
        return true;
    if (key == Key::Enter)
        press(kConfirm);
    else if (key == Key::Escape)
        press(kCancel);
    else
        mField->onKey(key);
    return true;
}

void InputDialog::onAnswered(int button)
{
    const bool confirmed = button == kConfirm;
    mAnswer(confirmed, confirmed ? text() : "");
}

} // namespace desktop

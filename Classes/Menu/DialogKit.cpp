/*
 * Makes the buttons and titles that dialogs share, and the callbacks that close them. The back and
 * close buttons get their press sound here; a standard button has one only if its callback brings
 * it, as one from thenClose does.
 */
#include "Menu/DialogKit.h"

#include "Audio.h"
#include "velk_engine2dx/Kit.h"

namespace SrcDialog {
const ButtonInfo3 btBig{"image_menu_shared_bt_big.png", 3};
const ButtonInfo3 btBack{"image_menu_shared_bt_back_big.png", 2};
const ButtonInfo3 btClose{"image_menu_shared_bt_close_big.png", 2};
const LabelSystemInfo lbTitle{42};
} // namespace SrcDialog

namespace {

constexpr int kButtonFontSize = 24;
constexpr Color kTitleOutline{230, 196, 70};

ImageItem* makeCornerButton(const ButtonInfo3& info, Vec2 position, std::function<void()> callback)
{
    ImageItem* button = LoadButton(info);
    button->setPosition(position);
    button->setCallback(withPressSound(std::move(callback)));
    return button;
}

} // namespace

void swallowTouches(Node* node)
{
    // Returning true claims the touch wherever it falls; the node's own bounds are not checked.
    AddOneByOneTouch(node, true, [](const Touch&) { return true; });
}

TextButton* makeDialogButton(const std::string& text, Vec2 position, std::function<void()> callback)
{
    auto* button = new TextButton(SrcDialog::btBig, text, kButtonFontSize, std::move(callback));
    button->label()->setTextColor(kButtonTextColor);
    button->setPosition(position);
    return button;
}

std::function<void()> thenClose(Node* dialog, std::function<void()> action)
{
    return withPressSound([dialog, action = std::move(action)] {
        if (action)
            action();
        // Comes after the action, which must therefore leave the dialog alive. Removal may free
        // the dialog along with the button that holds this callback, so nothing may follow it.
        dialog->removeFromParent();
    });
}

Label* makeDialogTitle(const std::string& text, Vec2 position, TitleStyle style)
{
    Label* title = LoadLabel(SrcDialog::lbTitle, text);
    title->setPosition(position);
    title->setOutline(kTitleOutline, style.outlineWidth);
    // The drop is given as a positive distance and y grows upwards: a shadowDrop of 3 becomes an
    // offset of -3.
    title->setShadow(kBlack, {0, -style.shadowDrop});
    return title;
}

ImageItem* makeBackButton(Vec2 position, std::function<void()> callback)
{
    return makeCornerButton(SrcDialog::btBack, position, std::move(callback));
}

ImageItem* makeCloseButton(Vec2 position, std::function<void()> callback)
{
    return makeCornerButton(SrcDialog::btClose, position, std::move(callback));
}

/*
 * Builds a radio button and a pressable text that both report the row's index. A press does not
 * change the mark by itself: the owner decides and calls setChecked().
 */
#include "Menu/MenuFeedbackChecked.h"

#include "Audio.h"
#include "Part/WidgetKit.h"

namespace SrcMenuFeedback {
// Both looks come from one picture, the upper half for checked and the lower half for unchecked.
const ButtonInfo3 btChecked{"image_menu_feedback_bt_checked.png", 1, {}, Anchor::kMiddle, false, kUpperHalf};
const ButtonInfo3 btUnchecked{"image_menu_feedback_bt_checked.png", 1, {}, Anchor::kMiddle, false, kLowerHalf};
const LabelSystemInfo lbChoice{32, {255, 255, 255}, {28, 0}, Anchor::kLeft, HAlign::Left};
} // namespace SrcMenuFeedback

MenuFeedbackChecked::MenuFeedbackChecked(int index, std::function<void(int)> onPressed, const std::string& text)
{
    using namespace SrcMenuFeedback;
    Menu* menu = addChild(CreateMenu());
    mRadio = menu->addChild(LoadButton(btUnchecked));
    // The callback is captured by value, because it is needed long after the constructor's
    // argument is gone.
    mRadio->setCallback(withPressSound([index, onPressed] { onPressed(index); }));
    // The label is part of the choice: a press on it counts too.
    Label* label = LoadLabel(lbChoice, text);
    auto* textItem = menu->addChild(new engine::LabelItem(label));
    textItem->setAnchor(Anchor::kLeft);
    textItem->setPosition(lbChoice.position);
    textItem->setCallback(withPressSound([index, onPressed] { onPressed(index); }));
}

void MenuFeedbackChecked::setChecked(bool checked)
{
    ResetButton(mRadio, checked ? SrcMenuFeedback::btChecked : SrcMenuFeedback::btUnchecked);
}

#include "Menu/MenuSelectPayType.h"

#include "Config/TextMng.h"
#include "Menu/DialogKit.h"
#include "velk_engine2dx/Kit.h"

namespace SrcMenuSelectPayType {

/// Offsets from the middle of the screen, where the frame is at every width.
const ButtonInfo3 btPayType[] = {
    {"image_menu_select_pay_type_vivo0.png", 2, {-200, 0}},
    {"image_menu_select_pay_type_vivo1.png", 2, {0, 0}},
    {"image_menu_select_pay_type_vivo2.png", 2, {200, 0}},
};

} // namespace SrcMenuSelectPayType

MenuSelectPayType::MenuSelectPayType(std::function<void()> onChosen)
    : MenuLitBase(0, false, 0, true), mOnChosen(std::move(onChosen))
{
    using SrcMenuSelectPayType::btPayType;

    setTitle(TextMng::get("SelectPayType"));
    Menu* menu = addChild(CreateMenu());
    for (int type = 0; type < std::ssize(btPayType); ++type)
        menu->addChild(centred(LoadButton(btPayType[type])))->setCallback([this, type] { choose(type); });
}

void MenuSelectPayType::choose(int type)
{
    SelectedType = type;
    if (mOnChosen)
        mOnChosen();
    closeMenu();
}

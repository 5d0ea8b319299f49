/*
 * Offers one button for each row of a table of payment ways and hands the way of the pressed one
 * to the caller's callback.
 */
#include "Menu/MenuKexoMai.h"

#include "Config/TextMng.h"
#include "Menu/DialogKit.h"
#include "Screens.h"
#include "velk_engine2dx/Kit.h"

namespace SrcMenuKexoMai {

struct Way {
    ButtonInfo3 button;
    Screens::PayWay way;
};

const Way kWays[] = {
    {{"btn_mai_wx.png", 2, {-105, 0}}, Screens::kPayWeChat},
    {{"btn_mai_ali.png", 2, {105, 0}}, Screens::kPayAlipay},
};

} // namespace SrcMenuKexoMai

MenuKexoMai::MenuKexoMai(const std::function<void(int)>& onChosen) : MenuLitBase(0, false, 0, true)
{
    setTitle(TextMng::get("SelectPayType"));
    Menu* menu = addChild(CreateMenu());
    for (const SrcMenuKexoMai::Way& row : SrcMenuKexoMai::kWays) {
        // The callback is copied because the button outlives the constructor's parameter. The row
        // is held by reference, which works only while the table has static storage.
        menu->addChild(centred(LoadButton(row.button)))->setCallback(thenClose(this, [onChosen, &row] {
            if (onChosen)
                onChosen(row.way);
        }));
    }
}

/*
 * Puts a plate picture and an outlined price into one list row, and shows a row as chosen by
 * moving the window over the plate's sheet instead of swapping pictures.
 */
#include "Menu/MenuVipShopItem.h"

#include "Data/Formatting.h"
#include "Part/WidgetKit.h"

namespace SrcMenuVipShop {
const SpriteInfo spRow{"image_menu_vip_store_item.png", {}, Anchor::kBottomLeft};
const SpriteInfo spDearRow{"image_menu_vip_store_item2.png", {}, Anchor::kBottomLeft};
/// The sheet holds the normal look at the top and the chosen look below it.
constexpr Rect rowNormal{0, 0, 246, 100};
constexpr Rect rowChosen{0, 200, 246, 100};
const LabelSystemInfo lbRowPrice{25, {255, 255, 221}, {137, 53}, Anchor::kRight, HAlign::Right};
constexpr Color rowPriceOutline{102, 85, 0};
} // namespace SrcMenuVipShop

MenuVipShopItem::MenuVipShopItem(int price, bool highPrice)
{
    using namespace SrcMenuVipShop;
    mPicture = addChild(LoadSprite(highPrice ? spDearRow : spRow));
    // Both plates are cut with the same two rectangles, so the two sheets must share one layout; a
    // row starts unchosen until select() is called.
    mPicture->setTextureRect(rowNormal);
    Label* label = addChild(LoadLabel(lbRowPrice, formatPrice(price, PriceStyle::kPack)));
    label->setOutline(rowPriceOutline, 2);
}

void MenuVipShopItem::select(bool selected)
{
    mPicture->setTextureRect(selected ? SrcMenuVipShop::rowChosen : SrcMenuVipShop::rowNormal);
}

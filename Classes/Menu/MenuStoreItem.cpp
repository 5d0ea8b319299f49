/*
 * Draws one store cell in the constructor: the button and icon by the cell's place, then the tip,
 * amount, price and badge by its pack. The pack is read only while the cell is built and its
 * pointer is not kept, so later changes to it do not show. Only the double mark is remembered, for
 * the store to remove.
 */
#include "Menu/MenuStoreItem.h"

#include "Audio.h"
#include "Data/Formatting.h"
#include "Data/Lookup.h"
#include "Data/ShopItemMng.h"
#include "Part/WidgetKit.h"

namespace SrcMenuStore {
/// The first row's cells differ in colour from the second's.
const ButtonInfo3 btShopItem[] = {{"image_menu_store_shop_item01.png", 2}, {"image_menu_store_shop_item02.png", 2}};
// Must agree with the store's own cells per row, or the button colours no longer follow the rows.
constexpr size_t kCellsPerRow = 3;
const SpriteInfo spIcons[] = {
    {"image_menu_store_icon0.png", {-88, 3}}, {"image_menu_store_icon1.png", {-88, 4}},
    {"image_menu_store_icon2.png", {-90, 5}}, {"image_menu_store_icon3.png", {-90, 5}},
    {"image_menu_store_icon4.png", {-90, 5}}, {"image_menu_store_icon5.png", {-90, 5}},
};
const LabelSystemInfo lbShopItemTip{24, {102, 102, 102}, {159, 26}, Anchor::kTopRight, HAlign::Right, VAlign::Top};
const LabelSystemSimInfo lbShopRMB{26, {97, -66}};
constexpr Color priceColor{252, 250, 80};
constexpr Color priceOutline{169, 22, 14};
const SpriteInfo scoreUnit{"image_menu_store_score_unit.png", {125, 70}};
const SpriteInfo spShopRMB{"image_menu_shared_bt_big.png", {97, -66}, Anchor::kMiddle, {0, 0, -1, -1.f / 3}};
const LabelAtlasInfo lbShopValue{"image_num_num_10.png", '0', 10, {90, 72}, Anchor::kRight};
constexpr float valueScale = 0.71f;
/// The score is shown in ten thousands, beside the unit picture.
constexpr int64_t kScoreUnit = 10000;
/// For the badges 1 to 3.
const SpriteInfo shopItemFlag[] = {{"image_menu_store_flag0.png", {-177, 113}, Anchor::kTopLeft},
                                   {"image_menu_store_flag1.png", {-177, 113}, Anchor::kTopLeft},
                                   {"image_menu_store_flag2.png", {-177, 113}, Anchor::kTopLeft}};
const AnimationInfo aniDouble{"image_menu_store_flag_double.png", 2, 1, 0.25f};
constexpr Vec2 posDouble{-89, 73};
constexpr float doubleFrameDelay = 0.15f;
} // namespace SrcMenuStore

MenuStoreItem::MenuStoreItem(std::function<void()> onBuy, int index, const CShopData* pack)
{
    using namespace SrcMenuStore;
    // Places 0 to 2 take the first picture, and every later place takes the second.
    const size_t row = size_t(index) < kCellsPerRow ? 0 : 1;
    Menu* menu = addChild(CreateMenu());
    menu->addChild(LoadButton(btShopItem[row]))->setCallback(withPressSound(std::move(onBuy)));
    if (hasIndex(spIcons, index))
        addChild(LoadSprite(spIcons[index]));
    // The button is already in place by now, so a cell without contents can still be pressed and
    // calls onBuy.
    if (pack && !pack->contents.empty())
        buildContents(*pack);
}

void MenuStoreItem::buildContents(const CShopData& pack)
{
    using namespace SrcMenuStore;
    addChild(LoadLabel(lbShopItemTip, pack.tip));
    addChild(LoadSprite(scoreUnit));
    // Shows the first item's count and relies on the caller's check that there is one. The
    // division drops the rest: 60000 shows as 6, and 125000 as 12.
    addChild(scaled(LoadLabel(lbShopValue, std::to_string(pack.contents.front().count / kScoreUnit)), valueScale));
    addChild(LoadSprite(spShopRMB));
    Label* price = addChild(LoadLabel(lbShopRMB, formatPrice(pack.price)));
    price->setTextColor(priceColor);
    price->setOutline(priceOutline, 3);
    buildBadge(pack.badge);
}

void MenuStoreItem::buildBadge(int badge)
{
    using namespace SrcMenuStore;
    // Badges count from 1 and pictures from 0, so badge 1 takes picture 0. A badge without a
    // picture here is then compared with the doubled one.
    if (hasIndex(shopItemFlag, badge - 1)) {
        addChild(LoadSprite(shopItemFlag[badge - 1]));
    } else if (badge == CShopData::kFirstBuyDoubled) {
        Animation blinking = LoadAnimation(aniDouble);
        // This delay replaces the one that came with the animation's description.
        blinking.frameDelay = doubleFrameDelay;
        mDoubleMark = addChild(placed(LoadSprite(aniDouble), posDouble));
        mDoubleMark->run(forever(animate(blinking)));
    }
}

void MenuStoreItem::removeFirstBuyFlag()
{
    // The store calls this on every change for each cell whose pack is not doubled, so a cell that
    // never had a mark, or has lost it, must pass unharmed. Clearing the pointer makes a second
    // call harmless.
    if (mDoubleMark)
        mDoubleMark->removeFromParent();
    mDoubleMark = nullptr;
}

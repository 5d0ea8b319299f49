/*
 * Builds a bag tile in layers: the plate, an optional glow, the icon, then the texts. The icon is
 * a plain sprite in one constructor and a button in the other. Both end in `buildTexts`, which
 * creates the count label with or without a name, so `setItemCount` can rely on it.
 */
#include "Part/ItemProp.h"

#include "Data/DataMng.h"
#include "Data/ItemMng.h"
#include "Part/ItemPropUtil.h"
#include "Part/StoreBtnBG.h"
#include "Part/WidgetKit.h"
#include "velk/Convert.h"

namespace SrcItemProp {
const SpriteInfo spPropBG{"image_menu_bag_prop_bg2.png"};
const LabelSystemInfo lbPropCount{26, kWhite, {50, -39}, Anchor::kRight, HAlign::Right};
const LabelSystemInfo lbPropName{26, kWhite, {0, -64}};
constexpr float iconScale = 0.6f;
constexpr float glowScale = 1.21f;
constexpr float countWidth = 100;
constexpr float nameWidth = 130;
} // namespace SrcItemProp

using namespace SrcItemProp;

ItemProp::ItemProp(CItemPair item, bool withName)
{
    addChild(LoadSprite(spPropBG));
    addChild(ItemPropUtil::GetItemSprite(item.id, iconScale));
    buildTexts(item, withName);
}

ItemProp::ItemProp(CItemPair item, std::function<void()> onTouch, bool withGlow)
{
    addChild(LoadSprite(spPropBG));
    // Goes in before the menu, so that the glow lies between the plate and the icon.
    if (withGlow)
        addChild(scaled(new StoreBtnBG, glowScale))->startAct();
    // The button arrives without a callback and gets the caller's here, with no press sound
    // wrapped around it.
    addChild(CreateMenu())->addChild(ItemPropUtil::GetItemButton(item.id, iconScale))->setCallback(std::move(onTouch));
    buildTexts(item, true);
}

void ItemProp::setItemCount(uint64_t count)
{
    mCount->setText(velk::NumToString(count));
}

void ItemProp::buildTexts(CItemPair item, bool withName)
{
    if (withName)
        addChild(LoadLabel(lbPropName, DataMng::Get()->items().getItemInfo(item.id)->name))->setShrinkWidth(nameWidth);
    mCount = addChild(LoadLabel(lbPropCount, velk::NumToString(item.count)));
    mCount->setShrinkWidth(countWidth);
    mCount->setOutline(kBlack, 1.5f);
}

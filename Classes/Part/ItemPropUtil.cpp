/*
 * Turns an item id into its picture, as a sprite or as a button, both made from the one descriptor
 * that `iconOf` reads from the item's definition.
 */
#include "Part/ItemPropUtil.h"

#include "Data/DataMng.h"
#include "Data/ItemMng.h"
#include "Part/WidgetKit.h"

namespace {

ButtonInfo3 iconOf(int itemId)
{
    return {DataMng::Get()->items().getItemInfo(itemId)->imageName(), 2};
}

} // namespace

Sprite* ItemPropUtil::GetItemSprite(int itemId, float scale)
{
    return scaled(makeButtonShape(iconOf(itemId)), scale);
}

ImageItem* ItemPropUtil::GetItemButton(int itemId, float scale)
{
    return scaled(LoadButton(iconOf(itemId)), scale);
}

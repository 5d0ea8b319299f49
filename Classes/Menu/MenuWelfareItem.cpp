/*
 * Stacks a coloured tile, the item's picture and a line of name and count, the line shrunk to fit
 * the tile.
 */
#include "Menu/MenuWelfareItem.h"

#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/ItemMng.h"
#include "Part/ItemPropUtil.h"
#include "velk/Convert.h"
#include "velk_engine2dx/Kit.h"

#include <algorithm>

namespace SrcMenuWelfareItem {
constexpr const char* kTilePattern = "image_menu_welfare_%d.png";
constexpr int kTiles = 4;
constexpr float kItemScale = 0.8f;
constexpr Vec2 posItem{0, 30};
const LabelSystemInfo lbItem{30, {109, 19, 11, 255}, {0, -123}};
/// Inside the tile's light strip.
constexpr float kLabelWidth = 190;
} // namespace SrcMenuWelfareItem

using namespace SrcMenuWelfareItem;

MenuWelfareItem::MenuWelfareItem(int index, int itemId, int64_t count)
{
    // Tile pictures are numbered from 1, so index 0 takes tile 1 and index 3 takes tile 4. An
    // index outside that range gets the nearest tile, so 7 also takes tile 4.
    const int tile = std::clamp(index, 0, kTiles - 1) + 1;
    addChild(LoadSprite(SpriteInfo{TextMng::Format(kTilePattern, tile)}));
    addChild(ItemPropUtil::GetItemSprite(itemId, kItemScale))->setPosition(posItem);
    const std::string name = DataMng::Get()->items().getItemInfo(itemId)->name;
    addChild(LoadLabel(lbItem, name + "X" + velk::NumToString(count)))->setShrinkWidth(kLabelWidth);
}

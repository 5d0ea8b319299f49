#include "Part/PropList.h"

#include "Data/DataMng.h"
#include "Data/ItemMng.h"
#include "Part/ItemPropUtil.h"
#include "Part/WidgetKit.h"
#include "velk/Convert.h"

namespace Src {
constexpr Vec2 posIcon{-140, 0};
const LabelSystemInfo lbCount{68, kWhite, {-60, 0}, Anchor::kLeft, HAlign::Left};
constexpr float lineScale = 0.3f;
constexpr float linePitch = 50;
/// A long name shrinks to stay beside its icon.
constexpr float countWidth = 290;
} // namespace Src

namespace {

/// The items up to this id stand for the player's attributes, and their icons need no name.
constexpr int kLastAttributeItem = 31;

std::string describe(int itemId, int64_t count)
{
    const std::string times = "x " + velk::NumToString(count);
    if (itemId >= 1 && itemId <= kLastAttributeItem)
        return times;

    const std::string name = DataMng::Get()->items().getItemInfo(itemId)->name;
    return count == 0 ? name : name + " " + times;
}

} // namespace

PropNode::PropNode(int itemId, int64_t count)
{
    addChild(placed(ItemPropUtil::GetItemSprite(itemId, 1), Src::posIcon));
    addChild(LoadLabel(Src::lbCount, describe(itemId, count)))->setShrinkWidth(Src::countWidth);
}

PropList::PropList(const std::vector<CItemPair>& items)
{
    float y = float(std::ssize(items) - 1) * Src::linePitch / 2;
    for (const CItemPair& item : items) {
        addChild(scaled(new PropNode(item.id, item.count), Src::lineScale))->setY(y);
        y -= Src::linePitch;
    }
}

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

/// The parts of a line's text: a named item's count follows its name.
struct Description {
    std::string name;
    std::string times;
};

Description describe(int itemId, int64_t count)
{
    const std::string times = "x " + velk::NumToString(count);
    if (itemId >= 1 && itemId <= kLastAttributeItem)
        return {"", times};
    return {DataMng::Get()->items().getItemInfo(itemId)->name, count == 0 ? "" : times};
}

std::string joined(const Description& text, const char* separator)
{
    if (text.name.empty() || text.times.empty())
        return text.name + text.times;
    return text.name + separator + text.times;
}

} // namespace

PropNode::PropNode(int itemId, int64_t count, float twoLineWidth)
{
    addChild(placed(ItemPropUtil::GetItemSprite(itemId, 1), Src::posIcon));
    const Description text = describe(itemId, count);
    Label* label = addChild(LoadLabel(Src::lbCount, joined(text, " ")));
    if (twoLineWidth <= 0) {
        label->setShrinkWidth(Src::countWidth);
        return;
    }
    // Two lines read at a larger size than one line shrunk to a narrow width.
    if (label->size().width > twoLineWidth)
        label->setText(joined(text, "\n"));
    label->setShrinkWidth(twoLineWidth);
}

PropList::PropList(const std::vector<CItemPair>& items, float twoLineWidth)
{
    float y = float(std::ssize(items) - 1) * Src::linePitch / 2;
    for (const CItemPair& item : items) {
        addChild(scaled(new PropNode(item.id, item.count, twoLineWidth), Src::lineScale))->setY(y);
        y -= Src::linePitch;
    }
}

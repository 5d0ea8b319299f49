#include "Part/HyperLink.h"

#include "velk_engine2dx/Kit.h"

namespace {

constexpr float kUnderlineWidth = 2;
/// Below 1, so that under a centred text the line lies a little above the bottom edge.
constexpr float kUnderlineDrop = 0.9f;

} // namespace

HyperLink::HyperLink(std::string text, size_t fontSize, Color color, std::function<void()> callback, Vec2 anchor)
{
    auto* label = new Label(std::move(text), float(fontSize));
    label->setTextColor(color);

    LabelItem* item = addChild(CreateMenu())->addChild(new LabelItem(label));
    item->setAnchor(anchor);
    item->setCallback(std::move(callback));

    const Size extent = label->size();
    const Vec2 start{-extent.width * anchor.x, -kUnderlineDrop * extent.height * anchor.y};
    addChild(new ShapeNode)->addLine(start, start + Vec2{extent.width, 0}, kUnderlineWidth, color);
}

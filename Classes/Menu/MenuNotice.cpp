/*
 * Draws a line of text on a bordered box that is sized from the text, so the label has to be made
 * first. A positive time starts a timer that calls onClose, which lifts the whole layer and then
 * removes it.
 */
#include "Menu/MenuNotice.h"

#include "Menu/DialogKit.h"
#include "velk_engine2dx/Kit.h"

namespace SrcMenuNotice {
const LabelSystemInfo lbText{32};
constexpr Size kPadding{50, 16};
constexpr Color kFill{0, 0, 0, 153};
constexpr Color kRim{0, 0, 0, 230};
constexpr Color kBorder{255, 255, 0};
constexpr float kRimWidth = 4;
constexpr float kBorderWidth = 2;
constexpr Vec2 kRise{0, 80};
constexpr float kRiseSeconds = 1;
} // namespace SrcMenuNotice

using namespace SrcMenuNotice;

namespace {

void addOutline(ShapeNode* shape, Rect box, float width, Color color)
{
    const Vec2 corners[] = {box.origin(), {box.maxX(), box.y}, {box.maxX(), box.maxY()}, {box.x, box.maxY()}};
    // The modulo closes the outline: the fourth line runs from corner 3 back to corner 0.
    for (size_t i = 0; i < std::size(corners); ++i)
        shape->addLine(corners[i], corners[(i + 1) % std::size(corners)], width, color);
}

} // namespace

MenuNotice::MenuNotice(std::string text, float seconds)
{
    auto* shape = addChild(new ShapeNode);
    const Label* label = addChild(centred(LoadLabel(lbText, std::move(text))));

    // The padding covers both sides together: a text 200 wide gets a box of 250, 25 more on each
    // side.
    const Size boxSize{label->size().width + kPadding.width, label->size().height + kPadding.height};
    const Rect box{label->position() - boxSize.centre(), boxSize};
    shape->addRect(box, kFill);
    addOutline(shape, box, kRimWidth, kRim);
    addOutline(shape, box, kBorderWidth, kBorder);

    if (seconds > 0)
        scheduleOnce("OnClose", seconds, [this] { onClose(); });
}

void MenuNotice::onClose()
{
    run(sequence(moveBy(kRiseSeconds, kRise), removeSelf()));
}

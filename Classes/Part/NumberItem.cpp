/*
 * Sets a number on a plate, in strip digits or in the system font. Either label is kept as a plain
 * text node, so `setString` works the same for both.
 */
#include "Part/NumberItem.h"

#include "velk_engine2dx/Kit.h"

namespace SrcProfile {
const SpriteInfo spItemNumBG{"image_menu_profile_profile_num_bg2.png", {-10, 0}, Anchor::kLeft};
const LabelSystemInfo lbItemNum{23, {227, 227, 45}, {50, 0}, Anchor::kLeft, HAlign::Left};
// The strip starts at '0' and has ten glyphs, so it cannot draw a sign or a separator.
const LabelAtlasInfo lbItemNum2{"image_num_num_11.png", '0', 10, {50, 0}, Anchor::kLeft};
} // namespace SrcProfile

namespace {

enum ZOrder { kPlateZ = 0, kNumberZ = 3 };

} // namespace

using namespace SrcProfile;

NumberItem::NumberItem(engine::Vec2 point, const std::string& text, bool digits)
{
    addChild(LoadSprite(spItemNumBG), kPlateZ);
    if (digits) {
        StripLabel* number = addChild(LoadLabel(lbItemNum2), kNumberZ);
        number->setText(text);
        mNumber = number;
    } else {
        mNumber = addChild(LoadLabel(lbItemNum, text), kNumberZ);
    }
    setPosition(point);
}

void NumberItem::setString(const std::string& text)
{
    mNumber->setText(text);
}

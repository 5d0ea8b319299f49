/*
 * Puts the panel together from its picture, the table of rows and the player's profile, and
 * listens for touches on it.
 */
#include "Part/UserList.h"

#include "Part/WidgetKit.h"

namespace Src {
const SpriteInfo spPanel{"image_menu_profile_bg_online_frame.png", {1.5, 0}, Anchor::kBottomLeft};
constexpr Size sizeTable{335, 579};
constexpr Vec2 posTable{167.5, 327};
constexpr Vec2 posProfile{20, 634};
} // namespace Src

UserList::UserList()
{
    // The node takes the picture's size, without which the bounding box in the touch test below
    // would not match the panel.
    setSize(addChild(LoadSprite(Src::spPanel))->size());
    mTable = addChild(placed(new MyTableView(Src::sizeTable, false), Src::posTable));
    mProfile = addChild(placed(new SimpleProfileNode, Src::posProfile));
    mTouch =
        AddOneByOneTouch(this, false, [this](const Touch& touch) { return boundingBox().contains(touch.location); });
}

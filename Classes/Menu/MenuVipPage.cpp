/*
 * Lays out one level's page from a picture chosen by number, the level's digits and two ornaments
 * that move without end.
 */
#include "Menu/MenuVipPage.h"

#include "Menu/DialogKit.h"
#include "Part/WidgetKit.h"
#include "velk/Format.h"

namespace SrcMenuVip {
const SpriteInfo spDrifting{"image_menu_vip_special_back.png", {-417, -160}};
constexpr Vec2 drift{14, 0};
const SpriteInfo spJumping{"image_menu_vip_special.png", {-417, -29}};
constexpr float jumpHeight = 24;
const LabelAtlasInfo lbLevel{"image_num_num_10.png", '0', 10, {65, 80}};
// With the bottom left anchor, this puts the picture's corner half of 1334 by 750 away from the
// middle.
constexpr Vec2 posPage{-667, -375};
} // namespace SrcMenuVip

MenuVipPage::MenuVipPage(int page)
{
    using namespace SrcMenuVip;
    Sprite* drifting = addChild(centred(LoadSprite(spDrifting)));
    drifting->run(forever(sequence(moveBy(2.2f, drift), moveBy(1.4f, -drift))));

    const SpriteInfo picture{velk::format("image_menu_vip_page%d.png", page + 1), posPage, Anchor::kBottomLeft};
    addChild(centred(LoadSprite(picture)));
    addChild(centred(LoadLabel(lbLevel, std::to_string(page + 1))));

    Sprite* jumping = addChild(centred(LoadSprite(spJumping)));
    // The target is the sprite's own position, so it jumps on the spot.
    jumping->run(forever(jumpTo(0.5f, jumping->position(), jumpHeight, 1)));
}

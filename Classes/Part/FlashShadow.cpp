/*
 * Slides a translucent streak between two points. Both classes share slidingShadow and differ in
 * anchor, rotation and lifetime.
 */
#include "Part/FlashShadow.h"

#include "Part/WidgetKit.h"

namespace Src {
const SpriteInfo spShadow{"image_gs_shadow.png", {}, Anchor::kBottomLeft};
const SpriteInfo spShadowUpDown{"image_gs_shadow.png", {}, Anchor::kBottomRight};
} // namespace Src

namespace {

constexpr float kSlideSeconds = 0.5f;

Sprite* slidingShadow(const SpriteInfo& info, Vec2 from, Vec2 to)
{
    Sprite* shadow = placed(LoadSprite(info), from);
    shadow->setOpacity(147);
    // Additive, so the streak brightens what lies beneath it.
    shadow->setBlend(kAdditiveBlend);
    shadow->run(moveTo(kSlideSeconds, to));
    return shadow;
}

} // namespace

FlashShadow::FlashShadow(Vec2 from, Vec2 to)
{
    addChild(slidingShadow(Src::spShadow, from, to));
    // The slide takes half of this second; the streak then rests at its end.
    scheduleOnce("END", 1, [this] { removeFromParent(); });
}

FlashShadowUpDown::FlashShadowUpDown(Vec2 from, Vec2 to)
{
    addChild(slidingShadow(Src::spShadowUpDown, from, to))->setRotation(90);
    scheduleOnce("END", kSlideSeconds, [this] { removeFromParent(); });
}

/*
 * Clips a glow sprite to a stencil and hands out sweep actions that move that sprite, whichever
 * node runs them.
 */
#include "Part/GlowBand.h"

#include "velk_engine2dx/Kit.h"

namespace SrcGlowBand {
const SpriteInfo spGlow{"image_menu_shared_btn_glow.png"};
} // namespace SrcGlowBand

GlowBand::GlowBand(Node* stencil, float alphaThreshold)
    : ClipNode(stencil, alphaThreshold), mGlow(addChild(LoadSprite(SrcGlowBand::spGlow)))
{}

Action GlowBand::sweep(float fromX, float toX, float seconds) const
{
    return tween(seconds, [glow = mGlow, fromX, toX](float t) { glow->setX(std::lerp(fromX, toX, t)); });
}

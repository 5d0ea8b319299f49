/*
 * Draws the badge twice, once plainly and once as the stencil of a clip node, so that the glow
 * moving inside the clip lights only the badge's own shape.
 */
#include "Lobby/VipOnlyNode.h"

#include "velk_engine2dx/Kit.h"

namespace SrcVipOnlyNode {
const SpriteInfo spBadge{"image_share_vip_only.png"};
const SpriteInfo spGlow{"image_entry_shuihu_sh_glow.png"};

/// The shine shows only where the badge is this opaque.
constexpr float kStencilThreshold = 0.8f;
constexpr float kSweepFrom = -120;
constexpr float kSweepTo = 120;
constexpr float kSweepSeconds = 0.7f;
constexpr float kSweepPause = 0.3f;
} // namespace SrcVipOnlyNode

VipOnlyNode::VipOnlyNode()
{
    using namespace SrcVipOnlyNode;

    addChild(LoadSprite(spBadge));
    auto* clip = addChild(new ClipNode(LoadSprite(spBadge), kStencilThreshold));
    Sprite* glow = clip->addChild(LoadSprite(spGlow));
    // Each round takes 0.7 s of sweep and 0.3 s of rest; place puts the glow back at x = -120
    // first.
    glow->run(forever(sequence(place({kSweepFrom, 0}), moveTo(kSweepSeconds, {kSweepTo, 0}), delay(kSweepPause))));
}

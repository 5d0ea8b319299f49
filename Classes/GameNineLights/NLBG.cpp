#include "GameNineLights/NLBG.h"

#include "engine/Camera.h"
#include "velk_engine2dx/Kit.h"

namespace SrcNLBG {
const SpriteInfo spBackground{"image_nine_bg.png"};
/// So far behind the screen's plane, at this scale, it fills the screen again.
constexpr float kDepth = -360;
constexpr float kScale = 1.55f;
} // namespace SrcNLBG

NLBG::NLBG()
{
    using namespace SrcNLBG;
    // The board keeps the default camera, whose billboards draw before any model: the win models stay in front.
    auto* board = addChild(new Billboard);
    board->setPosition3D({BasePoint::kMiddle.x, BasePoint::kMiddle.y, kDepth});
    board->addChild(LoadSprite(spBackground))->setScale(kScale);
}

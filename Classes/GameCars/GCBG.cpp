#include "GameCars/GCBG.h"

#include "engine/Camera.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGCBG {
/// By type.
const SpriteInfo spBackgrounds[] = {
    {"image_game_cars_cars_bg0.png"}, {"image_game_cars_cars_bg1.jpg"}, {"image_game_cars_cars_bg2.jpg"}};
/// So far behind the screen's plane, at this scale, it fills the screen again.
constexpr float kDepth = -360;
constexpr float kScale = 1.56f;
constexpr int kSpriteZ = -2;
} // namespace SrcGCBG

GCBG::GCBG()
{
    using namespace SrcGCBG;
    auto* board = addChild(new Billboard);
    board->setPosition3D({BasePoint::kMiddle.x, BasePoint::kMiddle.y, kDepth});
    mSprite = board->addChild(LoadSprite(spBackgrounds[kCalm]), kSpriteZ);
    mSprite->setScale(kScale);
}

void GCBG::setType(int type)
{
    if (type < 0 || type >= int(std::size(SrcGCBG::spBackgrounds)))
        type = kCalm;
    if (type == mType)
        return;
    mType = type;
    ResetSprite(mSprite, SrcGCBG::spBackgrounds[mType]);
}

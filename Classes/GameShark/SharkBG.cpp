/*
 * Shows one of four backdrops by changing the picture of a single sprite, with a fish layer that
 * belongs to the idle one. pictureOf turns a species into the value that setPicture takes.
 */
#include "GameShark/SharkBG.h"

#include "GameShark/GSFishBG.h"
#include "Rules/SharkPlaying.h"
#include "engine/Camera.h"
#include "velk_engine2dx/Kit.h"

namespace SrcSharkBG {
/// By picture.
const SpriteInfo spPictures[] = {
    {"image_gs_round_bg0.jpg"}, {"image_gs_round_bg1.jpg"}, {"image_gs_round_bg2.jpg"}, {"image_gs_round_bgx.jpg"}};
/// So far behind the screen's plane, at this scale, it fills the screen again.
constexpr float kDepth = -360;
constexpr float kScale = 1.56f;
} // namespace SrcSharkBG

using namespace SrcSharkBG;

SharkBG::SharkBG()
{
    auto* board = addChild(new Billboard);
    board->setPosition3D({BasePoint::kMiddle.x, BasePoint::kMiddle.y, kDepth});
    mSprite = board->addChild(LoadSprite(spPictures[kIdle]));
    mSprite->setScale(kScale);
    mFish = addChild(new GSFishBG);
}

void SharkBG::setPicture(int picture)
{
    // The cast makes a negative number huge, so -1 is caught here as well as 4.
    if (size_t(picture) >= std::size(spPictures))
        picture = kIdle;
    mFish->setVisible(picture == kIdle);
    if (picture == mPicture)
        return;
    mPicture = picture;
    ResetSprite(mSprite, spPictures[size_t(picture)]);
}

SharkBG::Picture SharkBG::pictureOf(int species)
{
    if (SharkPlaying::IsBird(species))
        return kBirds;
    // Whatever is neither bird nor beast falls to the sharks' picture.
    return SharkPlaying::IsBeast(species) ? kBeasts : kSharks;
}

std::vector<std::string> SharkBG::pictures()
{
    std::vector<std::string> names;
    // The names come from the table that setPicture draws from, so a picture added there is listed
    // too.
    for (const SpriteInfo& picture : spPictures)
        names.push_back(picture.image);
    return names;
}

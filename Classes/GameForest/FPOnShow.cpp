/*
 * Shows one full-screen light picture that either pulses or plays through the colours, and removes
 * itself when its time is up.
 */
#include "GameForest/FPOnShow.h"

#include "Rules/Wheel.h"
#include "velk/Format.h"
#include "velk/Log.h"
#include "velk_engine2dx/Kit.h"

namespace SrcFPOnShow {
/// The pictures of colours 0 to 2 are numbered from 1.
const AnimationMFInfo aniColours{"image_game_forest_flashlight_%d.png", 1, Rules::kColorCount, 1.0f / 6};
constexpr float kPulseSeconds = 0.16f;
} // namespace SrcFPOnShow

using namespace SrcFPOnShow;

std::string FPOnShow::pictureOf(int colour)
{
    return velk::format(aniColours.pattern.c_str(), aniColours.first + colour);
}

FPOnShow::FPOnShow(int colour, bool animated, float duration)
{
    // Set before the colour is checked, so that a node with a bad colour, which stays empty, also
    // removes itself.
    scheduleOnce("END", duration, [this] { removeFromParent(); });
    if (colour < 0 || colour >= Rules::kColorCount) {
        velk::Log::Error(velk::kErrorTag, "FPOnShow: no colour %d", colour);
        return;
    }
    // The animated light needs a valid colour too, for its first picture.
    Sprite* light = addChild(LoadSprite(SpriteInfo{pictureOf(colour), {}, Anchor::kBottomLeft}));
    if (animated)
        light->run(forever(animate(LoadAnimation(aniColours))));
    else
        light->run(forever(sequence(fadeOut(kPulseSeconds), fadeIn(kPulseSeconds))));
}

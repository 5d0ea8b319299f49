/*
 * Draws a light that breathes in width and brightness for as long as the node lives, with
 * particles beside it.
 */
#include "Lobby/SelectedLight.h"

#include "engine/Particles.h"
#include "velk_engine2dx/Kit.h"

namespace SrcSelectedLight {
const SpriteInfo spLight{"image_entry_up_light.png", {0, 86}};
constexpr const char* kStars = "spinning_stars.plist";
constexpr float kStarsPerSecond = 10;

constexpr float kWide = 1.05f;
constexpr float kNarrow = 0.95f;
constexpr uint8_t kBright = 221;
constexpr uint8_t kDim = 102;
constexpr float kHalfBeat = 1;
} // namespace SrcSelectedLight

SelectedLight::SelectedLight()
{
    using namespace SrcSelectedLight;
    Sprite* light = addChild(LoadSprite(spLight));
    // Both loops take two seconds and run side by side, so the light is brightest when widest.
    // Only the width changes; the height stays at 1.
    light->run(spawn(forever(sequence(scaleTo(kHalfBeat, kWide, 1), scaleTo(kHalfBeat, kNarrow, 1))),
                     forever(sequence(fadeTo(kHalfBeat, kBright), fadeTo(kHalfBeat, kDim)))));

    auto* stars = addChild(new Particles(kStars));
    // Replaces the rate loaded from the particle file, so it has to follow the construction.
    stars->emitter().rate = kStarsPerSecond;
}

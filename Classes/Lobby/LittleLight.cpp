#include "Lobby/LittleLight.h"

#include "shared/android/Random.h"
#include "velk_engine2dx/Kit.h"

namespace SrcLittleLight {
const SpriteInfo spLamp{"image_entry_lamp.png", {0, 0}};
const SpriteInfo spHalo{"image_entry_lamp_halo.png", {0, 0}};
/// By index; they hang from the lamp's mouth.
const SpriteInfo spBeams[] = {
    {"image_entry_light_red.png", {5, 2}, Anchor::kTop},
    {"image_entry_light_white.png", {6, 3}, Anchor::kTop},
    {"image_entry_light_green.png", {6, 2}, Anchor::kTop},
    {"image_entry_light_blue.png", {6, 2}, Anchor::kTop},
};
} // namespace SrcLittleLight

namespace {

/// The beam swings between -v and v degrees, v from kMinSwing to kMinSwing + kSwingChoices - 1.
constexpr uint32_t kMinSwing = 18;
constexpr uint32_t kSwingChoices = 6;
/// Seconds for one sweep of kMinSwing degrees; wider beams take longer.
constexpr float kSecondsPerSweep = 2.1f;
constexpr float kBeamPulse = 0.7f;
constexpr uint8_t kBeamDim = 118;
constexpr float kHaloPulseMin = 0.5f;
constexpr float kHaloPulseRange = 0.4f;
constexpr uint8_t kHaloDim = 134;

Action pulse(float seconds, uint8_t dim)
{
    return forever(sequence(fadeTo(seconds, dim), fadeTo(seconds, 255)));
}

} // namespace

LittleLight::LittleLight(int index)
{
    using namespace SrcLittleLight;

    const float haloSeconds = kHaloPulseMin + kHaloPulseRange * Zorv::GetRandom()->nextFloat();
    const float swing = float(kMinSwing + Zorv::GetRandom()->next() % kSwingChoices);
    const float sweepSeconds = swing / float(kMinSwing) * kSecondsPerSweep;

    auto* beam = addChild(LoadSprite(spBeams[size_t(index) % std::size(spBeams)]));
    beam->setRotation(swing);
    beam->run(forever(sequence(rotateTo(sweepSeconds, -swing), rotateTo(sweepSeconds, swing))));
    beam->run(pulse(kBeamPulse, kBeamDim));

    addChild(LoadSprite(spLamp));
    addChild(LoadSprite(spHalo))->run(pulse(haloSeconds, kHaloDim));
}

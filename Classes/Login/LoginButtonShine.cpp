/*
 * Places a clip node over the login button's spot and runs two enlarged glows inside it, each on
 * its own endless sweep, so that light appears only where the stencil picture is opaque enough.
 */
#include "Login/LoginButtonShine.h"

#include "Config/DesignScreen.h"
#include "velk_engine2dx/Kit.h"

namespace SrcLoginButtonShine {
const SpriteInfo spStencil{"image_login_btn_login_bg.png", {0, 0}, Anchor::kMiddle, {0, 0, -1, -0.5f}};
const SpriteInfo spGlow{"image_menu_shared_glow_white.png"};
constexpr float kBottomY = 242;
constexpr float kAlphaThreshold = 0.8f;
constexpr float kGlowScale = 2.5f;
constexpr float kSweepFrom = -240;
constexpr float kSweepTo = 240;

/// Both cycles last 1.8 s, so the pair keeps in step.
constexpr struct {
    float sweepSeconds;
    float pauseSeconds;
} kBands[] = {{1.0f, 0.8f}, {0.5f, 1.3f}};
} // namespace SrcLoginButtonShine

LoginButtonShine::LoginButtonShine()
{
    using namespace SrcLoginButtonShine;

    mClip = addChild(new ClipNode(LoadSprite(spStencil), kAlphaThreshold));
    mClip->setPosition(ccex::P::middle_bottom(0, kBottomY));
    for (const auto& band : kBands) {
        auto* glow = mClip->addChild(LoadSprite(spGlow));
        glow->setScale(kGlowScale);
        // Both glows leave x = -240 together: the first crosses in 1 s and rests 0.8 s, the second
        // crosses in 0.5 s and rests 1.3 s, so it runs ahead.
        glow->run(forever(
            sequence(place({kSweepFrom, 0}), moveTo(band.sweepSeconds, {kSweepTo, 0}), delay(band.pauseSeconds))));
    }
}

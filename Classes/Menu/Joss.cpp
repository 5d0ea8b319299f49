#include "Menu/Joss.h"

#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "velk_engine2dx/Kit.h"

/// From the foot of the stick.
namespace SrcJoss {
const SpriteInfo spJoss{"image_menu_pray_joss.png", {0, 0}, Anchor::kBottom};
const SpriteInfo spEmber{"image_menu_pray_ember.png", {0, 0}, Anchor::kBottom};
constexpr const char* kDust = "candle_dust.plist";
/// The ember sits a little into the tip, and the smoke rises from just above it.
constexpr float kEmberDrop = 3;
constexpr float kDustRise = 5;
} // namespace SrcJoss

using namespace SrcJoss;

Joss::Joss()
{
    mStick = addChild(LoadSprite(spJoss));
    mWhole = mStick->frame().rect;
    mEmber = addChild(LoadSprite(spEmber));
    mEmber->setVisible(false);
    mDust = addChild(new Particles(kDust));
    mDust->stop();
    setPercent(0);
}

void Joss::setPercent(float fraction)
{
    // The stick may share its page with other pictures, so its part is cut from its own rectangle.
    const float shown = mWhole.height * std::clamp(fraction, 0.0f, 1.0f);
    mStick->setTextureRect({mWhole.x, mWhole.y + mWhole.height - shown, mWhole.width, shown});
    mEmber->setY(shown - kEmberDrop);
    mDust->setY(shown + kDustRise);
}

void Joss::showJoss(bool burning)
{
    if (burning)
        mDust->restart();
    else
        mDust->stop();
    mEmber->setVisible(burning);
}

/*
 * Shows a number in digit pictures and marks each change. setNumber writes the text, works out the
 * scale that fits the width limit and passes it to bounce or sweepGlow; the sweep ends in a bounce
 * too, so both settle at that scale.
 */
#include "Part/GlowNumber.h"

#include "velk/Convert.h"
#include "velk_engine2dx/Kit.h"

namespace Src {
const SpriteInfo spGlow{"image_num_num_glow_bg.png", {-40, 0}};
} // namespace Src

GlowNumber::GlowNumber(const LabelAtlasInfo& info, uint64_t value) : mLabel(addChild(LoadLabel(info)))
{
    mLabel->setPosition({});
    setPosition(info.position);
    setNumber(value, false);
}

void GlowNumber::setNumber(uint64_t value, bool glow)
{
    mValue = value;
    mLabel->setText(velk::NumToString(value));

    const float width = mLabel->size().width;
    // A text 125 wide under a limit of 100 gets 0.8; a text that fits keeps 1.
    const float fit = mMaxWidth > 1 && width > mMaxWidth ? mMaxWidth / width : 1;
    if (glow)
        sweepGlow(fit);
    else
        bounce(1.2f, fit);
}

void GlowNumber::bounce(float peak, float fit)
{
    mLabel->stopAllActions();
    mLabel->run(sequence(scaleTo(0.1f, peak * fit), scaleTo(0.06f, fit)));
}

void GlowNumber::sweepGlow(float fit)
{
    if (mGlow)
        mGlow->removeFromParent();

    const float width = mLabel->size().width * fit;
    mGlow = addChild(LoadSprite(Src::spGlow));
    // The label's left edge, whatever its anchor; the two moves below then cover 0.8 and 0.2 of
    // the width.
    mGlow->setX(mLabel->position().x - width * mLabel->anchor().x);
    mGlow->setScale(0.3f, 0.3f);
    mGlow->run(sequence(spawn(moveBy(0.3f, {0.8f * width, 0}), scaleTo(0.3f, 0.6f, 0.5f)),
                        spawn(moveBy(0.3f, {0.2f * width, 0}), scaleTo(0.3f, 0.3f, 0.2f)), call([this, fit] {
                            // Cleared as the sprite goes, so that the next sweep does not remove
                            // it again.
                            std::exchange(mGlow, nullptr)->removeFromParent();
                            bounce(1.5f, fit);
                        })));
}

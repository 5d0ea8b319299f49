/*
 * Adds a ring on each tick of a timer and removes the node on the first tick after the last ring.
 * Each ring runs its own swelling and fading and then removes itself.
 */
#include "Part/BorderHalo.h"

#include "velk_engine2dx/Kit.h"

#include <algorithm>

namespace Src {
const SpriteInfo spRing{"image_gs_bet_num_halo.png"};
} // namespace Src

namespace {
/// How far a ring swells before it fades, and as it fades.
constexpr float kSwell = 1.4f;
constexpr float kLastSwell = 1.7f;
} // namespace

// A ring's run lasts 1.7 intervals, so the next one starts while it is still swelling.
BorderHalo::BorderHalo(Size size, float interval, int count, float widest)
    : mRingSize(size), mWidest(widest), mRingSeconds(1.7f * interval), mRingsLeft(count)
{
    schedule("GenerateHalo", interval, [this] {
        if (mRingsLeft-- > 0)
            addRing();
        else
            removeFromParent();
    });
}

void BorderHalo::addRing()
{
    Sprite* ring = addChild(LoadSprite(Src::spRing));
    const float x = mRingSize.width / ring->size().width;
    const float y = mRingSize.height / ring->size().height;
    const float fading = 0.3f * mRingSeconds;

    const auto widthAt = [this, x, ring](float swell) {
        // The outer max keeps a ring from shrinking below its starting width when mWidest is
        // smaller. For a picture 100 wide, a start of 200 and a limit of 250, the scale goes from
        // 2 to 2.5, not 2.8.
        return mWidest > 0 ? std::max(x, std::min(swell * x, mWidest / ring->size().width)) : swell * x;
    };

    ring->setScale(x, y);
    ring->run(sequence(scaleTo(mRingSeconds - fading, widthAt(kSwell), kSwell * y),
                       spawn(scaleTo(fading, widthAt(kLastSwell), kLastSwell * y), fadeTo(fading, 0)), removeSelf()));
}

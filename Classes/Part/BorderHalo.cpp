#include "Part/BorderHalo.h"

#include "velk_engine2dx/Kit.h"

namespace Src {
const SpriteInfo spRing{"image_gs_bet_num_halo.png"};
} // namespace Src

BorderHalo::BorderHalo(Size size, float interval, int count)
    : mRingSize(size), mRingSeconds(1.7f * interval), mRingsLeft(count)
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

    ring->setScale(x, y);
    ring->run(sequence(scaleTo(mRingSeconds - fading, 1.4f * x, 1.4f * y),
                       spawn(scaleTo(fading, 1.7f * x, 1.7f * y), fadeTo(fading, 0)), removeSelf()));
}

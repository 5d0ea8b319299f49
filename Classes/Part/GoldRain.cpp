/*
 * Rains spinning coins in timed batches of ten, each coin with its own place, angle and pace.
 */
#include "Part/GoldRain.h"

#include "Part/WidgetKit.h"
#include "shared/android/Random.h"

namespace {

constexpr Timing kBatches{0.1f, 25};
constexpr int kCoinsPerBatch = 10;
/// The line above the screen on which coins start.
constexpr Rect kCloud{50, 790, 1300, 0};
constexpr float kFall = 850;

} // namespace

GoldRain::GoldRain()
{
    schedule("OnRain", kBatches, [this] {
        for (int coin = 0; coin < kCoinsPerBatch; ++coin)
            dropCoin();
    });
}

void GoldRain::dropCoin()
{
    velk::Random& random = *Zorv::GetRandom();
    Sprite* coin = addChild(LoadSprite(Src::aniCoin));
    coin->setRotation(random.nextFloat() * 360);
    // Anywhere from x = 50 to 1350.
    coin->setPosition({kCloud.x + random.nextFloat() * kCloud.width, kCloud.y});

    Animation spin = LoadAnimation(Src::aniCoin);
    // Between 20 and 39 frames a second.
    spin.frameDelay = 1 / float(20 + random.nextBelow(20));
    // From 790 the fall of 850 ends at -60, below the bottom edge.
    coin->run(spawn(repeat(animate(std::move(spin)), 10), moveBy(1, {0, -kFall})));
}

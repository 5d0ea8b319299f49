/*
 * Drops coins along a curve, singly or as a shower. A CoinFlyBezier waits out its delay, launches
 * its coin and goes when the flight ends; CoinFlyBezierDrop adds such nodes in timed batches with
 * random ends.
 */
#include "Part/CoinFlyBezier.h"

#include "Part/CoinFly.h"
#include "Part/WidgetKit.h"
#include "shared/android/Random.h"

namespace {

constexpr const char* kBatchTimer = "Each";
constexpr float kBatchInterval = 0.2f;

} // namespace

CoinFlyBezier::CoinFlyBezier(Vec2 from, Vec2 to, float delay)
{
    scheduleOnce("Go", delay, [=, this] { launch(from, to); });
}

void CoinFlyBezier::launch(Vec2 from, Vec2 to)
{
    Sprite* coin = addChild(scaled(placed(LoadSprite(Src::aniCoin), from), 0.4f));
    coin->setRotation(90);

    // From (0, 100) to (100, 0) the control points are (90, 100) and (100, 50): far out at the
    // starting height, then down above the target.
    const Bezier path{{std::lerp(from.x, to.x, 0.9f), from.y}, {to.x, std::lerp(from.y, to.y, 0.5f)}, to};
    const Action flight =
        sequence(bezierTo(0.6f, path).eased(ease::exponentialOut()), call([this] { removeFromParent(); }));
    // Half speed stretches the flight of 0.6 seconds to 1.2.
    coin->run(spawn(spinCoin(), flight).atSpeed(0.5f));
}

void CoinFlyBezierDrop::reset()
{
    // A negative duration must become 0 before the cast to unsigned.
    const auto repeats = uint32_t(std::max(mDuration / kBatchInterval, 0.0f));
    schedule(kBatchTimer, Timing{kBatchInterval, repeats}, [this] {
        for (int coin = 0; coin < mCount; ++coin)
            dropCoin();
    });
}

void CoinFlyBezierDrop::stop()
{
    cancelTimer(kBatchTimer);
}

void CoinFlyBezierDrop::dropCoin()
{
    velk::Random& random = *Zorv::GetRandom();
    const float depth = mFrom.y - mTo.y;
    const float endX = mTo.x + depth * (random.nextFloat() - 0.5f);
    const float endY = mTo.y + depth * random.nextFloat() * 0.2f;
    const float startX = mFrom.x + depth * (random.nextFloat() - 0.5f) * 0.2f;
    // The random delay, up to one batch interval, spreads a batch out so that its coins do not
    // start together.
    addChild(new CoinFlyBezier({startX, mFrom.y}, {endX, endY}, kBatchInterval * random.nextFloat()));
}

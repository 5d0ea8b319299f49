/*
 * Splits the work between the node, which keeps the scattered position and the visibility, and its
 * child star, which moves; both motions end by removing the node with the star.
 */
#include "Part/LittleStar.h"

#include "Part/WidgetKit.h"
#include "shared/android/Random.h"

namespace {

constexpr float kSeconds = 1.2f;

} // namespace

LittleStar::LittleStar(Vec2 position) : mStar(addChild(makeStar({}, 0.4f)))
{
    velk::Random& random = *Zorv::GetRandom();
    mStar->setRotation(random.nextFloat() * 45);
    setPosition({position.x + random.nextFloat() * 20, position.y});
    setVisible(false);
    // The motion does not wait for this, so a star set going at once is already turning when it
    // appears.
    scheduleOnce("OnShow", random.nextFloat() * 0.3f, [this] { setVisible(true); });
}

void LittleStar::doAct1()
{
    play(spawn(rotateTo(kSeconds, 520), scaleTo(kSeconds, 0.2f)));
}

void LittleStar::doAct2()
{
    play(spawn(moveBy(kSeconds, {-60, 0}), rotateTo(kSeconds, -200)));
}

void LittleStar::play(Action motion)
{
    mStar->run(sequence(std::move(motion), call([this] { onRemove(); })));
}

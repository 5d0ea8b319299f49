/*
 * Fills four quarters with one picture: anchored at its bottom right corner, it reaches up and
 * left, and is mirrored for the others.
 */
#include "Part/BigWinLazers.h"

#include "velk_engine2dx/Kit.h"

namespace Src {
const SpriteInfo spBeam{"image_game_bigwin_lazer.png", {}, Anchor::kBottomRight};
constexpr Vec2 mirrors[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
} // namespace Src

BigWinLazers::BigWinLazers()
{
    for (const Vec2 mirror : Src::mirrors)
        addChild(LoadSprite(Src::spBeam))->setScale(mirror.x, mirror.y);
}

/*
 * Cuts a sheet into a grid of equal frames and lists each cell once, starting at a chosen cell and
 * wrapping round at the end.
 */
#include "Part/AnimationHelper.h"

#include "velk/Exception.h"

#include <algorithm>

using namespace engine;

Animation LoadAnimation2(const AnimationInfo2& info, size_t start, bool reverse)
{
    const TexturePtr texture = textures::load(info.image);
    if (!texture)
        throw velk::Exception("Error load animation: no texture");
    const size_t count = info.columns * info.rows;
    // This also stops a grid with no columns or rows, whose count of 0 would break the modulo
    // below.
    if (start >= count)
        throw velk::Exception("Nil");

    // The last frame touches the far edge, so the pitch comes from the gaps: four frames of 70 in
    // a width of 340 stand (340 - 70) / 3 = 90 apart.
    const auto pitch = [](float whole, float frame, size_t frames) {
        return (whole - frame) / float(std::max<size_t>(frames - 1, 1));
    };
    const float across = pitch(texture->size().width, info.frameWidth, info.columns);
    const float down = pitch(texture->size().height, info.frameHeight, info.rows);

    // Backwards, start 0 stands for the far end.
    const size_t first = reverse && start == 0 ? count - 1 : start;
    Animation animation{.frameDelay = info.delay};
    for (size_t i = 0; i < count; ++i) {
        // Adding count first keeps the unsigned subtraction from going below zero. Six cells in
        // reverse from 2 give 2, 1, 0, 5, 4, 3.
        const size_t cell = (reverse ? first + count - i : first + i) % count;
        const Vec2 corner{across * float(cell % info.columns), down * float(cell / info.columns)};
        animation.frames.push_back({texture, {corner, {info.frameWidth, info.frameHeight}}});
    }
    return animation;
}

/// The pixels that a batch's quads may touch, as a few boxes: a batch of pictures that lie apart, such as the same
/// part of every cell of a panel, does not seem to touch all that lies between them, so that other batches can still
/// join across it.
#pragma once

#include "engine/Geometry.h"

#include <algorithm>
#include <array>

namespace engine {

/// The smallest box round both.
inline Rect unionOf(const Rect& a, const Rect& b)
{
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.maxX(), b.maxX()) - left, std::max(a.maxY(), b.maxY()) - bottom};
}

/// The box that both share, for two that meet.
inline Rect intersectionOf(const Rect& a, const Rect& b)
{
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    return {left, bottom, std::min(a.maxX(), b.maxX()) - left, std::min(a.maxY(), b.maxY()) - bottom};
}

class Reach {
public:
    /// Beyond these, a new box joins the one that it grows the least.
    static constexpr size_t kMostBoxes = 8;

    /// A quad's pixels are its reach.
    Reach(const Rect& box) : mBounds(box), mBoxes{box}, mCount(1) {}

    void add(const Rect& box);
    void add(const Reach& other);
    /// Whether a pixel lies in a box of each; boxes whose edges only touch are apart.
    bool meets(const Reach& other) const;
    const Rect& bounds() const { return mBounds; }

private:
    /// Round all the boxes, which most tests need go no further than.
    Rect mBounds;
    std::array<Rect, kMostBoxes> mBoxes;
    size_t mCount;
};

} // namespace engine

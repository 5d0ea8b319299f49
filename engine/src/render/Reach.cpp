/*
 * Grows a bound and a short list of boxes together, so that a test of two reaches can stop at the
 * bounds and compare pairs of boxes only when those meet.
 */
#include "render/Reach.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

bool meet(const Rect& a, const Rect& b)
{
    return a.x < b.maxX() && b.x < a.maxX() && a.y < b.maxY() && b.y < a.maxY();
}

float areaOf(const Rect& box)
{
    return box.width * box.height;
}

} // namespace

void Reach::add(const Rect& box)
{
    mBounds = unionOf(mBounds, box);
    // A box that meets one already held joins it, as does any box once there is no room for another.
    const auto held = std::span(mBoxes).first(mCount);
    // The first box met takes it and is not checked against the rest, so held boxes may come to
    // overlap, which `meets` tolerates.
    auto into = std::ranges::find_if(held, [&](const Rect& other) { return meet(other, box); });
    if (into == held.end() && mCount < kMostBoxes) {
        mBoxes[mCount++] = box;
        return;
    }
    // Growth counts, not distance: 10x10 boxes at x 0 and 20 unite to 30x10, which adds 200.
    if (into == held.end())
        into = std::ranges::min_element(held, {},
                                        [&](const Rect& other) { return areaOf(unionOf(other, box)) - areaOf(other); });
    *into = unionOf(*into, box);
}

void Reach::add(const Reach& other)
{
    for (const Rect& box : std::span(other.mBoxes).first(other.mCount))
        add(box);
}

bool Reach::meets(const Reach& other) const
{
    // Bounds apart settle it; bounds that meet may do so only in a gap between boxes.
    if (!meet(mBounds, other.mBounds))
        return false;
    for (const Rect& mine : std::span(mBoxes).first(mCount))
        for (const Rect& theirs : std::span(other.mBoxes).first(other.mCount))
            if (meet(mine, theirs))
                return true;
    return false;
}

} // namespace engine

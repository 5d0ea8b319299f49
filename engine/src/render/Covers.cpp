#include "render/Covers.h"

#include <glm/mat4x4.hpp>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// A mesh's pixel may have its centre this far outside the box of its corners.
constexpr float kHalfPixel = 0.5f;
/// A box with more covers than this is tested against each alone; the grid of all their edges grows as its cube.
constexpr size_t kMostCoversJoined = 16;

Rect intersection(const Rect& a, const Rect& b)
{
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    return {left, bottom, std::max(0.f, std::min(a.maxX(), b.maxX()) - left),
            std::max(0.f, std::min(a.maxY(), b.maxY()) - bottom)};
}

Rect rectOf(const PixelBox& box)
{
    return {box.x, box.y, box.width, box.height};
}

bool within(const Rect& inner, const Rect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.maxX() <= outer.maxX() && inner.maxY() <= outer.maxY();
}

/// The edges of the box, and those of the covers that cross it, in order.
std::vector<float> cuts(float from, float to, const std::vector<Rect>& covers, float Rect::*low,
                        float (Rect::*high)() const)
{
    std::vector<float> edges{from, to};
    for (const Rect& cover : covers) {
        for (const float edge : {cover.*low, (cover.*high)()}) {
            if (edge > from && edge < to)
                edges.push_back(edge);
        }
    }
    std::ranges::sort(edges);
    return edges;
}

} // namespace

void Covers::add(const Rect& pixels, const PixelBox& scissor)
{
    const Rect kept = intersection(pixels, rectOf(scissor));
    if (kept.width > 0 && kept.height > 0)
        mBoxes.push_back(kept);
}

bool Covers::hide(const Rect& pixels) const
{
    const Rect box(pixels.x - kHalfPixel, pixels.y - kHalfPixel, pixels.width + 2 * kHalfPixel,
                   pixels.height + 2 * kHalfPixel);
    if (std::ranges::any_of(mBoxes, [&](const Rect& cover) { return within(box, cover); }))
        return true;

    std::vector<Rect> crossing;
    std::ranges::copy_if(mBoxes, std::back_inserter(crossing),
                         [&](const Rect& cover) { return cover.intersects(box); });
    if (crossing.size() < 2 || crossing.size() > kMostCoversJoined)
        return false;

    // No edge of a cover runs through a cell of this grid, so a cover that holds a cell's centre holds all of it.
    const std::vector<float> xs = cuts(box.x, box.maxX(), crossing, &Rect::x, &Rect::maxX);
    const std::vector<float> ys = cuts(box.y, box.maxY(), crossing, &Rect::y, &Rect::maxY);
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            const Vec2 centre((xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2);
            if (std::ranges::none_of(crossing, [&](const Rect& cover) { return cover.contains(centre); }))
                return false;
        }
    }
    return true;
}

std::optional<Rect> screenBoxOf(const MeshDraw& draw, const CameraView& camera, const PixelBox& viewport)
{
    const Transform matrix = camera.projection * camera.view * draw.transform;
    const Vec3 low = draw.mesh->lowest;
    const Vec3 high = draw.mesh->highest;
    glm::vec2 least(std::numeric_limits<float>::infinity());
    glm::vec2 most = -least;
    int behind = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec4 p = matrix * glm::vec4(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                                               corner & 4 ? high.z : low.z, 1);
        if (p.w <= 0) {
            ++behind;
            continue;
        }
        least = glm::min(least, glm::vec2(p) / p.w);
        most = glm::max(most, glm::vec2(p) / p.w);
    }
    if (behind == 8 || (behind == 0 && (least.x > 1 || least.y > 1 || most.x < -1 || most.y < -1)))
        return std::nullopt;
    // A box that reaches behind the eye may show anywhere in front of it.
    if (behind > 0) {
        least = glm::vec2(-1);
        most = glm::vec2(1);
    }

    const glm::vec2 from = (glm::clamp(least, -1.f, 1.f) + 1.f) / 2.f;
    const glm::vec2 to = (glm::clamp(most, -1.f, 1.f) + 1.f) / 2.f;
    const Rect pixels(float(viewport.x) + from.x * float(viewport.width),
                      float(viewport.y) + from.y * float(viewport.height), (to.x - from.x) * float(viewport.width),
                      (to.y - from.y) * float(viewport.height));
    if (!pixels.intersects(rectOf(draw.scissor)))
        return std::nullopt;
    return intersection(pixels, rectOf(draw.scissor));
}

} // namespace engine

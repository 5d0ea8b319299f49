#include "render/Figures.h"

#include <glm/mat4x4.hpp>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr int kBoxCorners = 8;
constexpr uint8_t kOpaque = 255;
constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// The lowest and the highest point of the box round the mesh as the camera sees it, from -1 to 1 across the
/// viewport and beyond; nothing where the box reaches behind the eye.
std::optional<glm::vec2> reachOf(const MeshDraw& draw, const CameraView& camera)
{
    const Transform matrix = camera.projection * camera.view * draw.transform;
    const Vec3 low = draw.mesh->lowest;
    const Vec3 high = draw.mesh->highest;
    glm::vec2 reach(kUnbounded, -kUnbounded);
    for (int corner = 0; corner < kBoxCorners; ++corner) {
        const glm::vec4 p = matrix * glm::vec4(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                                               corner & 4 ? high.z : low.z, 1);
        if (p.w <= 0)
            return std::nullopt;
        reach = {std::min(reach.x, p.y / p.w), std::max(reach.y, p.y / p.w)};
    }
    return reach;
}

/// In pixels, through the camera that shows it tallest; unbounded where one of them is too near to tell.
float heightOf(std::span<const MeshDraw> draws, std::span<const CameraView> cameras, const PixelBox& viewport)
{
    float tallest = 0;
    for (const CameraView& camera : cameras) {
        glm::vec2 figure(kUnbounded, -kUnbounded);
        for (const MeshDraw& draw : draws) {
            if (!(draw.look.cameras & camera.flag))
                continue;
            const std::optional<glm::vec2> reach = reachOf(draw, camera);
            if (!reach)
                return kUnbounded;
            figure = {std::min(figure.x, reach->x), std::max(figure.y, reach->y)};
        }
        tallest = std::max(tallest, (figure.y - figure.x) / 2 * float(viewport.height));
    }
    return tallest;
}

} // namespace

void fitFigures(std::vector<MeshDraw>& meshes, std::span<const FigureDraws> figures,
                std::span<const CameraView> cameras, const PixelBox& viewport)
{
    for (const FigureDraws& figure : figures) {
        const std::span draws = std::span(meshes).subspan(figure.first, figure.end - figure.first);
        const bool fades = !draws.empty() && draws.front().look.opacity < kOpaque;
        if (draws.empty() || (figure.standInBelow <= 0 && !fades))
            continue;
        const float height = heightOf(draws, cameras, viewport);
        for (MeshDraw& draw : draws) {
            if (draw.standIn && height < figure.standInBelow)
                draw.mesh = std::move(draw.standIn);
            draw.fadesNearestFirst = fades && height < kFadingInOnePassBelow;
        }
    }
}

} // namespace engine

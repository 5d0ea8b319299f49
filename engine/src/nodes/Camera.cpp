/*
 * A visited camera hands the renderer the inverse of its transform and a perspective from its
 * lens, then draws its children; a billboard draws its children under the transform that
 * beginBillboard returns.
 */
#include "engine/Camera.h"

#include "render/Renderer.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace engine {

Camera::Camera(Lens lens, CameraMask flag) : mLens(lens), mFlag(flag) {}

void Camera::lookAt(Vec3 target)
{
    const Vec3 way = target - position3D();
    const float level = std::hypot(way.x, way.z);
    // Without rotation the view runs along -z. A target straight above or below gives no heading,
    // so the yaw becomes 0.
    setRotation3D({toDegrees(std::atan2(way.y, level)), level > 0 ? toDegrees(std::atan2(-way.x, -way.z)) : 0, 0});
}

void Camera::visit(Renderer& renderer, const Transform& parentTransform)
{
    if (!isVisible())
        return;

    const Transform& transform = drawnTransform(renderer, parentTransform);
    // A transform flattened by a zero scale has no inverse; the children are visited all the same.
    if (glm::determinant(transform) != 0) {
        renderer.addCamera(
            {mFlag, glm::inverse(transform),
             glm::perspective(toRadians(mLens.fieldOfView), mLens.aspect, mLens.nearPlane, mLens.farPlane)});
    }
    drawSubtree(renderer, transform);
}

void Billboard::visit(Renderer& renderer, const Transform& parentTransform)
{
    if (!isVisible())
        return;

    drawSubtree(renderer, renderer.beginBillboard(drawnTransform(renderer, parentTransform)));
    renderer.endBillboard();
}

} // namespace engine

/// Looking at a 3D stage. Whatever their z order, billboards are drawn first, far to near, then models with a depth
/// test, then all 2D nodes.
#pragma once

#include "engine/Node.h"

namespace engine {

struct Lens {
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float aspect = 1;
    float nearPlane = 1;
    float farPlane = 1000;
};

/// While it is visible in the running scene, it draws the nodes whose camera mask holds its flag. It looks along its
/// own negative Z.
class Camera : public Node {
public:
    explicit Camera(Lens lens, CameraMask flag = kStageCamera);

    /// Turns from where it stands now toward a point of its parent's space, with Y up.
    void lookAt(Vec3 target);

    void visit(Renderer& renderer, const Transform& parentTransform) override;

private:
    Lens mLens;
    CameraMask mFlag;
};

/// Keeps its children parallel to the view plane of the camera that draws them.
class Billboard : public Node {
public:
    void visit(Renderer& renderer, const Transform& parentTransform) override;
};

} // namespace engine

/// Triangles of a model, and how one instance of them is to look.
#pragma once

#include "engine/Sprite.h"

#include <algorithm>

namespace engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal{0, 0, 1};
    /// Fractions of the texture, from its top-left corner.
    Vec2 uv;
    /// Not premultiplied.
    Color color;
};

struct Mesh {
    Mesh(std::vector<MeshVertex> vertices, std::vector<uint16_t> indices)
        : vertices(std::move(vertices)), indices(std::move(indices))
    {
        if (this->vertices.empty())
            return;
        lowest = highest = this->vertices.front().position;
        for (const MeshVertex& vertex : this->vertices) {
            const Vec3 p = vertex.position;
            lowest = {std::min(lowest.x, p.x), std::min(lowest.y, p.y), std::min(lowest.z, p.z)};
            highest = {std::max(highest.x, p.x), std::max(highest.y, p.y), std::max(highest.z, p.z)};
        }
    }

    std::vector<MeshVertex> vertices;
    /// Three to a triangle, all within `vertices`. Both sides of a triangle are drawn.
    std::vector<uint16_t> indices;
    /// The corners of the box around the vertices.
    Vec3 lowest;
    Vec3 highest;
};

struct MeshLook {
    /// May be null.
    TexturePtr texture;
    /// The material's colour times the node's tint, not premultiplied.
    Color color;
    /// Of the whole model: a fading model does not show its own inside.
    uint8_t opacity = 255;
    Blend blend;
    CameraMask cameras = kDefaultCamera;
    bool lit = true;
    /// Blends, and hides nothing behind it. Implied by a colour or a texture that is not opaque.
    bool translucent = false;
    /// Otherwise the faces turned away from the camera are not drawn, unless the figure lets them show through.
    bool twoSided = true;
};

} // namespace engine

/// Triangles of a model, and how one instance of them is to look.
#pragma once

#include "engine/Sprite.h"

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
    std::vector<MeshVertex> vertices;
    /// Three to a triangle, all within `vertices`. Both sides of a triangle are drawn.
    std::vector<uint16_t> indices;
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
};

} // namespace engine

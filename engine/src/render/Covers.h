/// What a frame's opaque 2D drawing hides of the models, which are drawn before it.
#pragma once

#include "render/DrawList.h"

#include <optional>

namespace engine {

/// Boxes of the frame that opaque pictures cover, in pixels.
class Covers {
public:
    void clear() { mBoxes.clear(); }
    /// The part of the box within the scissor.
    void add(const Rect& pixels, const PixelBox& scissor);
    bool isEmpty() const { return mBoxes.empty(); }

    /// Whether together they cover every pixel whose centre lies in the box. A box on the edge of two covers counts.
    bool hide(const Rect& pixels) const;

private:
    std::vector<Rect> mBoxes;
};

/// Where a mesh may show through that camera, in pixels of the frame and within its scissor; nothing when it lies
/// wholly outside, or behind the camera.
std::optional<Rect> screenBoxOf(const MeshDraw& draw, const CameraView& camera, const PixelBox& viewport);

} // namespace engine

/// One frame as the scene graph described it, ready for GL.
#pragma once

#include "render/Mesh.h"

#include <glm/vec3.hpp>

#include <optional>

namespace engine {

struct DrawVertex {
    glm::vec3 position;
    Vec2 uv;
    Color color;
};

/// Whole pixels of the frame, from its bottom-left corner.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelBox&) const = default;
    bool isEmpty() const { return width <= 0 || height <= 0; }
};

/// `Clear` lowers a stencil that no other lies under by clearing the whole pixels round the batch's quads.
enum class StencilUse : uint8_t { Test, Raise, Lower, Clear };

enum class Filtering : uint8_t {
    Needed,
    /// Texels fall exactly on pixels: filtered, each pixel of a large picture would cost the mixing of four texels for
    /// nothing.
    Avoided,
    /// A small picture whose texels fall on pixels looks the same either way, and joins a call of either kind.
    Either,
};

/// What the quads of one draw call share.
struct BatchState {
    /// The page, for pictures that are packed onto one: they all draw together.
    Texture* texture = nullptr;
    Blend blend;
    PixelBox scissor;
    CameraMask cameras = kDefaultCamera;
    /// The number of stencils that a pixel must lie in.
    uint8_t stencilLevel = 0;
    StencilUse stencilUse = StencilUse::Test;
    float alphaThreshold = 0;
    bool grey = false;
    /// Needs no blending.
    bool opaque = false;
    Filtering filtering = Filtering::Needed;

    bool operator==(const BatchState&) const = default;
};

/// As many as 16-bit indices reach.
inline constexpr size_t kMostQuadsInBatch = 16384;

struct Batch {
    BatchState state;
    TexturePtr keptTexture;
    size_t firstVertex = 0;
    size_t quadCount = 0;
    /// Some vertex is not white. Most pictures are drawn as they are, and a shader that need not colour them costs
    /// a software rasteriser less for each vertex and each pixel.
    bool tinted = false;
    /// Round the frame's pixels that its quads touch; unknown where one lies off the screen's plane. Which of those
    /// pixels they touch, its `Reach`, the merger works out from `DrawList::quadPixels` only where it needs to know.
    std::optional<Rect> bounds;
    /// No quad drawn later may be drawn before it: it begins a stencil, or what a stencil bounds.
    bool fence = false;
};

/// A run of `DrawList::billboardBatches` whose vertices are relative to the origin, along the camera's axes.
struct BillboardDraw {
    glm::vec3 origin;
    size_t firstBatch = 0;
    size_t endBatch = 0;
};

struct MeshDraw {
    std::shared_ptr<const Mesh> mesh;
    MeshLook look;
    Transform transform;
    PixelBox scissor;
    /// Fewer triangles of the same piece, drawn in place of `mesh` while its figure shows small; null if none.
    std::shared_ptr<const Mesh> standIn;
    /// Its figure fades, and shows too small for its faces to need a pass of their own for their depth.
    bool fadesNearestFirst = false;
};

struct CameraView {
    CameraMask flag = kDefaultCamera;
    /// From the world to the camera's own space.
    Transform view{1.0f};
    Transform projection{1.0f};
};

struct DrawList {
    Size frameSize;
    /// Where the design area lies in the frame.
    PixelBox viewport;
    /// Opaque pictures fill the viewport, so it needs no clearing.
    bool covered = false;
    /// One of them is 2D, so no billboard or model can be seen.
    bool hidesDepth = false;
    bool usesStencil = false;

    /// The default camera comes first.
    std::vector<CameraView> cameras;
    std::vector<DrawVertex> vertices;
    /// The pixels of each quad of `vertices`, in the order they were appended (where it lies off the screen's plane,
    /// an empty box that its batch's unknown bounds rule out).
    std::vector<Rect> quadPixels;
    std::vector<BillboardDraw> billboards;
    std::vector<Batch> billboardBatches;
    std::vector<MeshDraw> meshes;
    std::vector<Batch> flatBatches;
};

} // namespace engine

/// What nodes draw with. It collects a frame into a `DrawList`, and knows nothing of GL.
#pragma once

#include "engine/Stage.h"
#include "render/BatchMerging.h"
#include "render/Covers.h"
#include "render/DrawList.h"
#include "render/Figures.h"

#include <array>
#include <deque>
#include <span>

namespace engine {

struct Vertex {
    Vec2 position;
    /// Fractions of the texture, from its top-left corner.
    Vec2 uv;
    /// Multiplies the texel as it stands: see `premultiplied`.
    Color color;
};

/// The corners in order round the edge. A triangle repeats its last corner.
using Quad = std::array<Vertex, 4>;

constexpr Color premultiplied(Color color)
{
    if (color.a == 255)
        return color;
    const auto scaled = [&](uint8_t channel) { return uint8_t((channel * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

constexpr Color modulated(Color a, Color b)
{
    const auto product = [](uint8_t x, uint8_t y) { return uint8_t((x * y + 127) / 255); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

struct Paint {
    /// Null is plain white.
    Texture* texture = nullptr;
    Blend blend;
    CameraMask cameras = kDefaultCamera;
    bool grey = false;

    static Paint of(const Node& node, Texture* texture = nullptr, Blend blend = kNormalBlend)
    {
        return {texture, blend, node.cameraMask(), node.isGrey()};
    }
};

class Renderer {
public:
    // For nodes

    /// False in a frame that is visited but not drawn: a node may then skip working out its quads.
    bool isDrawing() const { return mDrawing; }
    /// False when nothing inside the box could be seen.
    bool mayShow(const Paint& paint, const Transform& transform, Rect box) const;

    void drawQuads(const Paint& paint, const Transform& transform, std::span<const Quad> quads);
    /// `uv` is in fractions of the picture, also of one that is packed onto a page, and starts at the box's top-left
    /// corner; a negative side flips. `color` is premultiplied.
    void drawRect(const Paint& paint, const Transform& transform, Rect box, Rect uv, Color color);
    /// `drawRect` for a box of `size` from the node's corner, which works out `cut` only where it is not made for that
    /// size: `uv()` gives the rectangle that it is cut from.
    template <typename MakeUv>
    void drawPicture(const Paint& paint, const Transform& transform, Size size, MakeUv&& uv, PictureCut& cut,
                     Color color)
    {
        if (!mayDraw(paint, color))
            return;
        if (!cut.made || cut.size != size)
            cut = cutOf(paint, Rect({}, size), uv());
        if (cut.shows)
            drawCut(paint, transform, cut, color);
    }
    /// The meshes drawn from `beginFigure` to `endFigure` are the pieces of one figure, which draws their stand-ins
    /// while it shows shorter than `standInBelow` pixels: see `fitFigures`.
    void beginFigure(float standInBelow);
    void drawMesh(std::shared_ptr<const Mesh> mesh, const MeshLook& look, const Transform& transform,
                  std::shared_ptr<const Mesh> standIn = nullptr);
    void endFigure();
    /// Takes the box as covered with opaque colour by what the node draws. Since all 2D drawing comes after the
    /// models, a model that such boxes hide is not drawn. Only a box upright on the screen's plane counts, under the
    /// default camera and outside any stencil.
    void addCover(const Node& node, const Transform& transform, Rect box);

    void addCamera(const CameraView& camera);

    /// Returns the transform to draw the billboard's subtree with.
    Transform beginBillboard(const Transform& transform);
    void endBillboard();

    /// Cuts drawing off at the upright box around `box`.
    void pushScissor(const Transform& transform, Rect box);
    void popScissor();

    /// What is drawn from `beginStencil` to `endStencil` is not shown, but bounds all drawing until `popStencil`.
    void beginStencil(float alphaThreshold);
    void endStencil();
    void popStencil();
    bool isDrawingStencil() const { return !mStencils.empty() && mStencils.back().open; }

    /// A transform that stays where it is until the frame ends.
    const Transform& keepToFrameEnd(const Transform& transform);

    /// Pixels of the frame to a design unit.
    Vec2 pixelScale() const { return mPixelScale; }

    // For the application

    void beginFrame(Size frameSize, Size designSize, Projection projection, bool drawing);
    /// After the visit: leaves out the meshes that no camera can see, or that the covers hide, and fits the figures
    /// to their size on the screen.
    void dropUnseenMeshes();
    /// Joins what the drawing order allows into fewer batches, and returns the frame, ready to draw.
    const DrawList& finishList();
    const DrawList& list() const { return mList; }
    /// Lets go of the frame's textures and meshes.
    void endFrame();

private:
    struct Stencil {
        float alphaThreshold = 0;
        bool open = true;
        /// `mBatchClosed` as the stencil began, for a stencil that comes to nothing.
        bool closedBefore = false;
        size_t firstBatch = 0;
        size_t endBatch = 0;
    };
    using Corners = std::array<DrawVertex, 4>;

    /// False where nothing of any box would show.
    bool mayDraw(const Paint& paint, Color color) const;
    PictureCut cutOf(const Paint& paint, Rect box, Rect uv) const;
    void drawCut(const Paint& paint, const Transform& transform, const PictureCut& cut, Color color);
    BatchState stateOf(const Paint& paint, Texture* page) const;
    bool isOnScreenPlane(const Paint& paint, const Transform& transform) const;
    void drawUpright(BatchState& state, const Transform& transform, const PictureCut& cut, Color color, bool tinted);
    Rect pixelsOf(const Corners& corners) const;
    /// From the lowest and highest corner in design units.
    Rect pixelsBetween(glm::vec2 low, glm::vec2 high) const
    {
        const glm::vec3 origin = mBillboardDepth > 0 ? mList.billboards.back().origin : glm::vec3(0);
        return {float(mList.viewport.x) + (origin.x + low.x) * mPixelScale.x,
                float(mList.viewport.y) + (origin.y + low.y) * mPixelScale.y, (high.x - low.x) * mPixelScale.x,
                (high.y - low.y) * mPixelScale.y};
    }
    void economise(BatchState& state, Corners& corners, Rect& pixels);
    bool snapToPixels(const Texture& texture, Corners& corners, Rect& pixels) const;
    bool liesOnItsTexels(const Texture& texture, const Corners& corners, const Rect& pixels) const;
    /// Each texel covers one pixel, from a texel's corner.
    static bool isAtOwnSize(const Texture& texture, const Corners& corners, const Rect& pixels);
    std::vector<Batch>& batches() { return mBillboardDepth > 0 ? mList.billboardBatches : mList.flatBatches; }
    /// The pixels that the innermost stencil's quads may raise, where a quad drawn now can show at all; none where it
    /// is not drawn within a stencil, or one of the stencil's quads lies off the screen's plane.
    std::optional<Rect> stencilReach();
    /// `pixels` are the quad's, where it lies on the screen's plane.
    void append(const BatchState& state, const Corners& corners, std::optional<Rect> pixels, bool tinted);

    DrawList mList;
    Vec2 mPixelScale{1, 1};
    bool mFlat = false;
    bool mDrawing = false;
    int mBillboardDepth = 0;
    /// Billboards are drawn before the stencils that they lie under, and so ignore them.
    size_t mIgnoredStencils = 0;
    /// The next quad may not join the last batch.
    bool mBatchClosed = false;
    /// The next quad is the first of a draw call.
    bool mCallBegins = false;
    std::vector<PixelBox> mScissors;
    std::vector<Stencil> mStencils;
    /// A deque, since growing it moves none of the transforms handed out; only the first `mKeptCount` are this
    /// frame's, and the rest are kept for the next, which then allocates nothing.
    std::deque<Transform> mKeptTransforms;
    size_t mKeptCount = 0;
    Covers mCovers;
    std::vector<FigureDraws> mFigures;
    BatchMerger mMerger;
};

/// The largest box of the design's shape in the middle of the frame.
PixelBox letterbox(Size frameSize, Size designSize);

} // namespace engine

#include "render/Renderer.h"

#include "texture/TextureData.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace engine {
namespace {

constexpr float kDefaultFieldOfView = toRadians(60);
constexpr float kDefaultNearPlane = 10;
/// How far behind the screen, and under the flat projection also before it, nodes are still drawn.
constexpr float kDefaultDepthRange = 2048;

/// From this many pixels on, a quad is worth a draw call of its own if that makes each pixel cheaper.
constexpr float kLargeQuad = 128 * 128;
/// Pixels.
constexpr float kAlignmentTolerance = 0.02f;
constexpr uint8_t kOpaque = 255;

CameraView defaultCamera(Size design, Projection projection)
{
    if (projection == Projection::Flat) {
        return {.projection =
                    glm::ortho(0.0f, design.width, 0.0f, design.height, -kDefaultDepthRange, kDefaultDepthRange)};
    }
    const float distance = design.height / 2 / std::tan(kDefaultFieldOfView / 2);
    return {.view = glm::translate(Transform(1.0f), -glm::vec3(design.width / 2, design.height / 2, distance)),
            .projection = glm::perspective(kDefaultFieldOfView, design.width / design.height, kDefaultNearPlane,
                                           distance + kDefaultDepthRange)};
}

glm::vec3 apply(const Transform& m, Vec2 p)
{
    return {m[0].x * p.x + m[1].x * p.y + m[3].x, m[0].y * p.x + m[1].y * p.y + m[3].y,
            m[0].z * p.x + m[1].z * p.y + m[3].z};
}

std::array<DrawVertex, 4> cornersOf(const Transform& transform, Rect box, Rect uv, Color color)
{
    return {{{apply(transform, {box.x, box.maxY()}), {uv.x, uv.y}, color},
             {apply(transform, {box.x, box.y}), {uv.x, uv.maxY()}, color},
             {apply(transform, {box.maxX(), box.y}), {uv.maxX(), uv.maxY()}, color},
             {apply(transform, {box.maxX(), box.maxY()}), {uv.maxX(), uv.y}, color}}};
}

/// Turned by nothing but half turns and flips, and at one depth.
bool isUpright(const Transform& m)
{
    return m[0].y == 0 && m[1].x == 0 && m[0].z == 0 && m[1].z == 0;
}

/// Narrows a box and its texture coordinates to the part that shows `kept`. False when nothing is left.
bool crop(Rect& box, Rect& uv, const Rect& kept)
{
    if (uv.width == 0 || uv.height == 0)
        return false;
    const float left = std::clamp(uv.x, kept.x, kept.maxX());
    const float right = std::clamp(uv.maxX(), kept.x, kept.maxX());
    const float top = std::clamp(uv.y, kept.y, kept.maxY());
    const float bottom = std::clamp(uv.maxY(), kept.y, kept.maxY());

    const Vec2 scale(box.width / uv.width, box.height / uv.height);
    box = {box.x + (left - uv.x) * scale.x, box.y + (uv.maxY() - bottom) * scale.y, (right - left) * scale.x,
           (bottom - top) * scale.y};
    uv = {left, top, right - left, bottom - top};
    return left != right && top != bottom;
}

bool ignoresClearPixels(Blend blend)
{
    using enum BlendFactor;
    return blend.destination == One || blend.destination == OneMinusSourceAlpha ||
           blend.destination == OneMinusSourceColor || blend.destination == DestinationAlpha;
}

bool isWhole(float value)
{
    return std::abs(value - std::round(value)) < kAlignmentTolerance;
}

inline bool overlaps(const Rect& pixels, const PixelBox& box)
{
    return pixels.width > 0 && pixels.height > 0 && pixels.intersects(Rect(box.x, box.y, box.width, box.height));
}

bool covers(const Rect& pixels, const PixelBox& box)
{
    const Rect centres(float(box.x) + 0.5f, float(box.y) + 0.5f, box.width - 1, box.height - 1);
    return pixels.x < centres.x && pixels.y < centres.y && pixels.maxX() > centres.maxX() &&
           pixels.maxY() > centres.maxY();
}

} // namespace

PixelBox letterbox(Size frameSize, Size designSize)
{
    const float scale = std::min(frameSize.width / designSize.width, frameSize.height / designSize.height);
    const int width = std::max(1, int(std::lround(designSize.width * scale)));
    const int height = std::max(1, int(std::lround(designSize.height * scale)));
    return {(int(frameSize.width) - width) / 2, (int(frameSize.height) - height) / 2, width, height};
}

void Renderer::beginFrame(Size frameSize, Size designSize, Projection projection, bool drawing)
{
    endFrame();
    mList.frameSize = frameSize;
    mList.viewport = letterbox(frameSize, designSize);
    mList.covered = false;
    mList.hidesDepth = false;
    mList.usesStencil = false;
    mList.cameras.assign(1, defaultCamera(designSize, projection));

    mPixelScale = {float(mList.viewport.width) / designSize.width, float(mList.viewport.height) / designSize.height};
    mFlat = projection == Projection::Flat;
    mDrawing = drawing;
    mBillboardDepth = 0;
    mIgnoredStencils = 0;
    mScissors.assign(1, mList.viewport);
    mStencils.clear();
    mKeptCount = 0;
    mCovers.clear();
    mFigures.clear();
}

const Transform& Renderer::keepToFrameEnd(const Transform& transform)
{
    if (mKeptCount == mKeptTransforms.size())
        mKeptTransforms.push_back(transform);
    else
        mKeptTransforms[mKeptCount] = transform;
    return mKeptTransforms[mKeptCount++];
}

void Renderer::endFrame()
{
    mList.vertices.clear();
    mList.quadPixels.clear();
    mList.billboards.clear();
    mList.billboardBatches.clear();
    mList.meshes.clear();
    mList.flatBatches.clear();
}

bool Renderer::mayShow(const Paint& paint, const Transform& transform, Rect box) const
{
    return mDrawing && (!isOnScreenPlane(paint, transform) ||
                        overlaps(pixelsOf(cornersOf(transform, box, {}, {})), mScissors.back()));
}

void Renderer::drawQuads(const Paint& paint, const Transform& transform, std::span<const Quad> quads)
{
    if (!mDrawing || mScissors.back().isEmpty())
        return;

    const BatchState state = stateOf(paint, paint.texture ? &drawnTexture(*paint.texture) : nullptr);
    const bool onScreenPlane = isOnScreenPlane(paint, transform);
    mCallBegins = true;
    const UvPlace place = paint.texture ? uvPlaceOf(*paint.texture) : UvPlace{};
    for (const Quad& quad : quads) {
        Corners corners;
        bool tinted = false;
        for (size_t i = 0; i < quad.size(); ++i) {
            corners[i] = {apply(transform, quad[i].position), place.of(quad[i].uv), quad[i].color};
            tinted |= quad[i].color != kWhite;
        }
        if (!onScreenPlane)
            append(state, corners, std::nullopt, tinted);
        else if (const Rect pixels = pixelsOf(corners); overlaps(pixels, state.scissor))
            append(state, corners, pixels, tinted);
    }
}

void Renderer::drawRect(const Paint& paint, const Transform& transform, Rect box, Rect uv, Color color)
{
    if (!mayDraw(paint, color))
        return;
    if (const PictureCut cut = cutOf(paint, box, uv); cut.shows)
        drawCut(paint, transform, cut, color);
}

bool Renderer::mayDraw(const Paint& paint, Color color) const
{
    return mDrawing && !mScissors.back().isEmpty() && !(color.a == 0 && ignoresClearPixels(paint.blend));
}

PictureCut Renderer::cutOf(const Paint& paint, Rect box, Rect uv) const
{
    PictureCut cut{.made = true, .size = box.size()};
    if (paint.texture &&
        !crop(box, uv, ignoresClearPixels(paint.blend) ? survey(*paint.texture).ink : Rect(0, 0, 1, 1)))
        return cut;
    cut.shows = true;
    cut.opaque = !paint.texture || paint.texture->data().opaque;
    cut.page = paint.texture ? &drawnTexture(*paint.texture) : nullptr;
    cut.box = box;
    cut.uv = paint.texture ? uvPlaceOf(*paint.texture).of(uv) : uv;
    return cut;
}

void Renderer::drawCut(const Paint& paint, const Transform& transform, const PictureCut& cut, Color color)
{
    mCallBegins = true;
    BatchState state = stateOf(paint, cut.page);
    state.opaque = paint.blend == kNormalBlend && color.a == kOpaque && cut.opaque;
    const bool tinted = color != kWhite;
    if (!isOnScreenPlane(paint, transform))
        return append(state, cornersOf(transform, cut.box, cut.uv, color), std::nullopt, tinted);
    if (isUpright(transform))
        return drawUpright(state, transform, cut, color, tinted);

    Corners corners = cornersOf(transform, cut.box, cut.uv, color);
    Rect pixels = pixelsOf(corners);
    if (!overlaps(pixels, state.scissor))
        return;
    if (pixels.width * pixels.height >= kLargeQuad && transform[0].y == 0 && transform[1].x == 0)
        economise(state, corners, pixels);
    else if (state.texture && transform[0].y == 0 && transform[1].x == 0)
        state.filtering = liesOnItsTexels(*state.texture, corners, pixels) ? Filtering::Either : Filtering::Needed;
    append(state, corners, pixels, tinted);
}

/// Most quads stand so: each corner takes two products, and two corners bound the quad.
void Renderer::drawUpright(BatchState& state, const Transform& transform, const PictureCut& cut, Color color,
                           bool tinted)
{
    const Rect& box = cut.box;
    const Rect& uv = cut.uv;
    const float left = transform[0].x * box.x + transform[3].x;
    const float right = transform[0].x * box.maxX() + transform[3].x;
    const float bottom = transform[1].y * box.y + transform[3].y;
    const float top = transform[1].y * box.maxY() + transform[3].y;
    const float depth = transform[3].z;
    Rect pixels =
        pixelsBetween({std::min(left, right), std::min(bottom, top)}, {std::max(left, right), std::max(bottom, top)});
    if (!overlaps(pixels, state.scissor))
        return;

    Corners corners{{{{left, top, depth}, {uv.x, uv.y}, color},
                     {{left, bottom, depth}, {uv.x, uv.maxY()}, color},
                     {{right, bottom, depth}, {uv.maxX(), uv.maxY()}, color},
                     {{right, top, depth}, {uv.maxX(), uv.y}, color}}};
    if (pixels.width * pixels.height >= kLargeQuad)
        economise(state, corners, pixels);
    else if (state.texture)
        state.filtering = liesOnItsTexels(*state.texture, corners, pixels) ? Filtering::Either : Filtering::Needed;
    append(state, corners, pixels, tinted);
}

/// For a large upright quad: spares it what it does not need, and drops whatever it hides.
void Renderer::economise(BatchState& state, Corners& corners, Rect& pixels)
{
    if (state.texture)
        state.filtering = snapToPixels(*state.texture, corners, pixels) ? Filtering::Avoided : Filtering::Needed;

    if (!state.opaque || !mStencils.empty())
        return;
    // Billboards are drawn before the models; all else after them.
    if (mBillboardDepth == 0)
        mCovers.add(pixels, state.scissor);
    if (state.scissor != mList.viewport || !covers(pixels, mList.viewport))
        return;
    mList.covered = true;
    if (mBillboardDepth == 0) {
        mList.flatBatches.clear();
        mList.hidesDepth = true;
    }
}

/// A picture shown at its own size lies on whole pixels, where each texel is one pixel and needs no filtering: a
/// picture centred on the screen, one an odd number of pixels wider than it, would otherwise have its edge at a half
/// pixel and come out blurred by half a pixel all over. Moves it by less than a pixel; false when it is not at its
/// size.
bool Renderer::snapToPixels(const Texture& texture, Corners& corners, Rect& pixels) const
{
    if (!isAtOwnSize(texture, corners, pixels))
        return false;

    const Vec2 shift(std::round(pixels.x) - pixels.x, std::round(pixels.maxY()) - pixels.maxY());
    pixels.x += shift.x;
    pixels.y += shift.y;
    for (DrawVertex& corner : corners) {
        corner.position.x += shift.x / mPixelScale.x;
        corner.position.y += shift.y / mPixelScale.y;
    }
    return true;
}

/// A small picture is left where it lies, and needs no filtering only where that is on whole pixels already: moved,
/// a row of them would no longer keep its spacing.
bool Renderer::liesOnItsTexels(const Texture& texture, const Corners& corners, const Rect& pixels) const
{
    return isWhole(pixels.x) && isWhole(pixels.maxY()) && isAtOwnSize(texture, corners, pixels);
}

bool Renderer::isAtOwnSize(const Texture& texture, const Corners& corners, const Rect& pixels)
{
    const Size size = texture.size();
    const Vec2 from(corners[0].uv.x * size.width, corners[0].uv.y * size.height);
    const Vec2 to(corners[2].uv.x * size.width, corners[2].uv.y * size.height);
    return isWhole(from.x) && isWhole(from.y) &&
           std::abs(std::abs(to.x - from.x) - pixels.width) < kAlignmentTolerance &&
           std::abs(std::abs(to.y - from.y) - pixels.height) < kAlignmentTolerance;
}

void Renderer::beginFigure(float standInBelow)
{
    mFigures.push_back({mList.meshes.size(), mList.meshes.size(), standInBelow});
}

void Renderer::drawMesh(std::shared_ptr<const Mesh> mesh, const MeshLook& look, const Transform& transform,
                        std::shared_ptr<const Mesh> standIn)
{
    if (!mDrawing || isDrawingStencil() || look.opacity == 0 || mScissors.back().isEmpty())
        return;

    MeshDraw& draw =
        mList.meshes.emplace_back(MeshDraw{std::move(mesh), look, transform, mScissors.back(), std::move(standIn)});
    draw.look.translucent |= look.color.a < 255 || (look.texture && !survey(*look.texture).opaque);
    if (mBillboardDepth > 0)
        draw.transform[3] += glm::vec4(mList.billboards.back().origin, 0);
}

void Renderer::endFigure()
{
    mFigures.back().end = mList.meshes.size();
}

void Renderer::addCover(const Node& node, const Transform& transform, Rect box)
{
    const bool upright = transform[0].y == 0 && transform[1].x == 0;
    if (mDrawing && mStencils.empty() && mBillboardDepth == 0 && upright &&
        isOnScreenPlane(Paint::of(node), transform) && node.shownColor().a == kOpaque)
        mCovers.add(pixelsOf(cornersOf(transform, box, {}, {})), mScissors.back());
}

void Renderer::dropUnseenMeshes()
{
    fitFigures(mList.meshes, mFigures, mList.cameras, mList.viewport);
    std::erase_if(mList.meshes, [&](const MeshDraw& draw) {
        return std::ranges::none_of(mList.cameras, [&](const CameraView& camera) {
            if (!(draw.look.cameras & camera.flag))
                return false;
            const std::optional<Rect> seen = screenBoxOf(draw, camera, mList.viewport);
            return seen && !mCovers.hide(*seen);
        });
    });
}

void Renderer::addCamera(const CameraView& camera)
{
    mList.cameras.push_back(camera);
}

Transform Renderer::beginBillboard(const Transform& transform)
{
    if (isDrawingStencil() || mBillboardDepth++ > 0)
        return transform;

    mList.billboards.push_back({glm::vec3(transform[3]), mList.billboardBatches.size()});
    mIgnoredStencils = mStencils.size();
    mBatchClosed = true;
    const auto length = [&](int axis) { return glm::length(glm::vec3(transform[axis])); };
    return glm::scale(Transform(1.0f), {length(0), length(1), length(2)});
}

void Renderer::endBillboard()
{
    if (isDrawingStencil() || --mBillboardDepth > 0)
        return;
    mList.billboards.back().endBatch = mList.billboardBatches.size();
    mIgnoredStencils = 0;
}

void Renderer::pushScissor(const Transform& transform, Rect box)
{
    const PixelBox outer = mScissors.back();
    const Rect pixels = pixelsOf(cornersOf(transform, box, {}, {}));
    const auto within = [](float value, int from, int length) {
        return int(std::lround(std::fmin(std::fmax(value, float(from)), float(from + length))));
    };
    const int left = within(pixels.x, outer.x, outer.width);
    const int bottom = within(pixels.y, outer.y, outer.height);
    mScissors.push_back({left, bottom, within(pixels.maxX(), outer.x, outer.width) - left,
                         within(pixels.maxY(), outer.y, outer.height) - bottom});
}

void Renderer::popScissor()
{
    mScissors.pop_back();
}

void Renderer::beginStencil(float alphaThreshold)
{
    mStencils.push_back(
        {.alphaThreshold = alphaThreshold, .closedBefore = mBatchClosed, .firstBatch = batches().size()});
    mList.usesStencil = true;
    mBatchClosed = true;
}

void Renderer::endStencil()
{
    mStencils.back().open = false;
    mStencils.back().endBatch = batches().size();
}

/// Lowers what the stencil's quads raised: where nothing was drawn within, or the stencil raised no pixel, by taking
/// back all of it; where no other stencil is raised, by clearing the pixels round them, which takes no draw call;
/// otherwise by going over them once more, this time without their pictures.
void Renderer::popStencil()
{
    const Stencil stencil = mStencils.back();
    mStencils.pop_back();
    std::vector<Batch>& list = batches();
    if (list.size() == stencil.endBatch || stencil.firstBatch == stencil.endBatch) {
        list.erase(list.begin() + std::ptrdiff_t(stencil.firstBatch), list.end());
        // What follows is not held back by a stencil that is not there.
        mBatchClosed = stencil.closedBefore;
        return;
    }
    const bool outermost = mStencils.size() == mIgnoredStencils;
    for (size_t i = stencil.firstBatch; i < stencil.endBatch; ++i) {
        Batch batch = list[i];
        batch.state.texture = nullptr;
        batch.state.stencilUse = outermost && batch.bounds ? StencilUse::Clear : StencilUse::Lower;
        ++batch.state.stencilLevel;
        list.push_back(std::move(batch));
    }
}

BatchState Renderer::stateOf(const Paint& paint, Texture* page) const
{
    BatchState state{.texture = page,
                     .blend = paint.blend,
                     .scissor = mScissors.back(),
                     .cameras = paint.cameras,
                     .stencilLevel = uint8_t(mStencils.size() - mIgnoredStencils),
                     .grey = paint.grey};
    if (isDrawingStencil()) {
        --state.stencilLevel;
        state.stencilUse = StencilUse::Raise;
        state.alphaThreshold = mStencils.back().alphaThreshold;
    }
    return state;
}

/// Whether x and y alone say where on the screen something lands.
bool Renderer::isOnScreenPlane(const Paint& paint, const Transform& transform) const
{
    if (paint.cameras != kDefaultCamera)
        return false;
    return mFlat || (mBillboardDepth == 0 && transform[0].z == 0 && transform[1].z == 0 && transform[3].z == 0);
}

Rect Renderer::pixelsOf(const Corners& corners) const
{
    glm::vec3 low = corners[0].position;
    glm::vec3 high = low;
    for (const DrawVertex& corner : std::span(corners).subspan<1>()) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
    }
    return pixelsBetween(glm::vec2(low), glm::vec2(high));
}

std::optional<Rect> Renderer::stencilReach()
{
    if (mStencils.size() == mIgnoredStencils || isDrawingStencil())
        return std::nullopt;
    const Stencil& stencil = mStencils.back();
    const std::vector<Batch>& list = batches();
    std::optional<Rect> reach;
    for (size_t i = stencil.firstBatch; i < stencil.endBatch; ++i) {
        if (!list[i].bounds)
            return std::nullopt;
        reach = reach ? unionOf(*reach, *list[i].bounds) : *list[i].bounds;
    }
    return reach;
}

void Renderer::append(const BatchState& state, const Corners& corners, std::optional<Rect> pixels, bool tinted)
{
    // Within a stencil, a quad shows only where it meets the stencil's quads, so that a glow sweeping past the edge of
    // its button does not seem to cover the next cell's pictures and keep them from joining those of this one; one
    // that misses them shows nothing. The batch's bounds keep all of the quad: clips drawn in a row test their content
    // against all their stencils at once.
    std::optional<Rect> shown = pixels;
    if (const std::optional<Rect> reach = pixels ? stencilReach() : std::nullopt) {
        if (!reach->intersects(*pixels))
            return;
        shown = intersectionOf(*pixels, *reach);
    }
    std::vector<Batch>& list = batches();
    // A node that draws somewhere else than the last batch, which began after another kind, starts a batch of its
    // own, which the merger can still move: joined to the last, it would hold back all that must draw after either.
    // So the last part of a cell and the first of the next, from one page, do not keep the cells from joining part
    // by part, while many pictures drawn apart in a row still share one batch.
    const bool elsewhere = mCallBegins && pixels && list.size() > 1 && list.back().bounds &&
                           !list.back().bounds->intersects(*pixels) &&
                           !isJoinable(list[list.size() - 2].state, list.back().state);
    const bool joins = !mBatchClosed && !elsewhere && !list.empty() && isJoinable(list.back().state, state) &&
                       list.back().quadCount < kMostQuadsInBatch &&
                       list.back().firstVertex + list.back().quadCount * corners.size() == mList.vertices.size();
    if (!joins) {
        list.push_back({.state = state,
                        .keptTexture = state.texture ? state.texture->shared_from_this() : nullptr,
                        .firstVertex = mList.vertices.size(),
                        .bounds = pixels,
                        .fence = mBatchClosed});
    } else {
        join(list.back(), state, pixels);
    }

    mBatchClosed = false;
    mCallBegins = false;
    ++list.back().quadCount;
    list.back().tinted |= tinted;
    mList.quadPixels.push_back(shown.value_or(Rect()));
    // One by one: a range's insert costs more than the copy for so few.
    for (const DrawVertex& corner : corners)
        mList.vertices.push_back(corner);
}

const DrawList& Renderer::finishList()
{
    mMerger.merge(mList);
    return mList;
}

} // namespace engine

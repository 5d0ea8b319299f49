/*
 * Draws one frame from a `DrawList` on the thread that owns the GL context. `draw` deletes the
 * texture names left in the bin, clears, draws billboards and models unless flat pictures hide
 * them, then draws the flat batches on top. Billboards and flat pictures both go through
 * `drawBatch`, which sets the state of its call from the batch and reads vertices straight from
 * the list, through one index buffer shared by them all. Textures reach GL when first bound, and
 * their names go back to the bin when their owners die.
 */
#include "render/GlDevice.h"

#include "render/GlState.h"
#include "texture/TextureData.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr uint16_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};
constexpr size_t kTrianglesInQuad = std::size(kQuadIndices) / 3;

// The frame's alpha stays at 1, cleared so and kept so by the alpha factors in `setBlend`, which
// is why destination alpha can share the case of one.
GLenum toGl(BlendFactor factor)
{
    switch (factor) {
    case BlendFactor::Zero: return GL_ZERO;
    case BlendFactor::SourceAlpha: return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::SourceColor: return GL_SRC_COLOR;
    case BlendFactor::OneMinusSourceColor: return GL_ONE_MINUS_SRC_COLOR;
    case BlendFactor::DestinationColor: return GL_DST_COLOR;
    case BlendFactor::DestinationAlpha:
    case BlendFactor::One: break;
    }
    return GL_ONE;
}

void setFilter(bool filtered)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
}

} // namespace

GlDevice::GlDevice()
{
    std::vector<uint16_t> indices;
    // Quad 1 becomes 4, 5, 6, 4, 6, 7. The last quad, 16383, ends at index 65535, the highest that
    // 16 bits hold, so a larger batch limit would wrap round.
    for (size_t quad = 0; quad < kMostQuadsInBatch; ++quad) {
        for (const uint16_t corner : kQuadIndices)
            indices.push_back(uint16_t(quad * 4 + corner));
    }
    glGenBuffers(1, &mIndexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);

    // These stay enabled for good. Normals are enabled only while meshes draw, because
    // `DrawVertex` has none.
    for (const GLuint attribute : {kPositionAttribute, kUvAttribute, kColorAttribute})
        glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
    // The fading pass draws the same surfaces as its depth pass, at equal depth; a strict
    // comparison would reject them all.
    glDepthFunc(GL_LEQUAL);
    glClearColor(0, 0, 0, 1);
}

DrawCounts GlDevice::draw(const DrawList& list)
{
    // Owners on other threads only queue their names, so the deletion happens here, where the
    // context is current.
    const std::vector<GLuint> unused = mBin->takeAll();
    glDeleteTextures(GLsizei(unused.size()), unused.data());
    mShaders.forgetCurrent();
    mCounts = {};

    clear(list);
    glViewport(list.viewport.x, list.viewport.y, list.viewport.width, list.viewport.height);
    // The quads are read where they lie: copying a frame's worth into a buffer first would cost a software
    // rasteriser a pass over every vertex on this thread, and a driver that needs a copy makes one anyway.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
    // Borrowed from the list, which must stay unchanged until the frame's calls are made.
    mVertices = list.vertices.data();

    if (!list.hidesDepth) {
        drawBillboards(list);
        drawModels(list);
    }
    // Batches are the outer loop, so a later batch covers an earlier one whichever cameras show
    // them.
    for (const Batch& batch : list.flatBatches) {
        for (const CameraView& camera : list.cameras) {
            if (batch.state.cameras & camera.flag)
                drawBatch(batch, camera.projection * camera.view);
        }
    }
    return mCounts;
}

void GlDevice::finish()
{
    glFinish();
}

// Rows come bottom first, as GL stores them. The vector must be sized beforehand, since GL writes
// straight into it.
Screenshot GlDevice::readPixels(Size frameSize)
{
    Screenshot shot{int(frameSize.width), int(frameSize.height)};
    shot.pixels.resize(size_t(shot.width) * size_t(shot.height));
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    return shot;
}

void GlDevice::clear(const DrawList& list)
{
    // A viewport of 1440 by 1080 in a frame of 1920 by 1080 leaves bars that no picture covers, so
    // colour is cleared even when the viewport itself is covered. Depth is left to `drawMeshes`,
    // which clears it for each camera that sees a model.
    const bool hasBars = Size(list.viewport.width, list.viewport.height) != list.frameSize;
    const GLbitfield buffers =
        (hasBars || !list.covered ? GL_COLOR_BUFFER_BIT : 0) | (list.usesStencil ? GL_STENCIL_BUFFER_BIT : 0);
    // `glClear` obeys the scissor and the colour mask, and the last batch drawn may have left
    // either one narrowed.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    setColorWritten(true);
    if (buffers)
        glClear(buffers);
    glEnable(GL_SCISSOR_TEST);
}

void GlDevice::drawBillboards(const DrawList& list)
{
    mBillboardViews.clear();
    for (const BillboardDraw& billboard : list.billboards) {
        for (const CameraView& camera : list.cameras) {
            // The camera looks along its negative z, so the sign is turned to make larger mean
            // farther.
            const float distance = -(camera.view * glm::vec4(billboard.origin, 1)).z;
            // A NaN would break the strict ordering that the sort requires.
            if (std::isfinite(distance))
                mBillboardViews.push_back({&billboard, &camera, distance});
        }
    }
    // Farthest first, as billboards are drawn without a depth test and the nearer must cover the
    // farther. Equal distances fall back on addresses within the list's vectors, which keeps the
    // list's own order from frame to frame.
    std::ranges::sort(mBillboardViews, [](const BillboardView& a, const BillboardView& b) {
        return std::tie(b.distance, a.billboard, a.camera) < std::tie(a.distance, b.billboard, b.camera);
    });

    for (const auto& [billboard, camera, distance] : mBillboardViews) {
        // Only the scale of the view is kept, not its turn, so the quads face the camera; it is
        // taken from the x axis and applied to all three. This also puts the scale in the matrix's
        // last element, which the next line replaces along with the whole column.
        Transform facing(glm::length(glm::vec3(camera->view[0])));
        facing[3] = camera->view * glm::vec4(billboard->origin, 1);
        for (size_t i = billboard->firstBatch; i < billboard->endBatch; ++i) {
            if (list.billboardBatches[i].state.cameras & camera->flag)
                drawBatch(list.billboardBatches[i], camera->projection * facing);
        }
    }
}

void GlDevice::drawBatch(const Batch& batch, const Transform& matrix)
{
    const BatchState& state = batch.state;
    // A clear needs no program, texture or vertices, and is not counted as a call.
    if (state.stencilUse == StencilUse::Clear)
        return clearStencil(batch);
    const Program& program =
        mShaders.use((state.texture ? kTextured : 0u) | (batch.tinted ? kTinted : 0u) | (state.grey ? kGreyed : 0u) |
                     (state.stencilUse == StencilUse::Raise ? kCutOut : 0u));
    glUniformMatrix4fv(program.matrix, 1, GL_FALSE, &matrix[0].x);
    glUniform1f(program.alphaThreshold, state.alphaThreshold);

    // `Either` is sampled unfiltered, like `Avoided`.
    if (state.texture)
        bind(*state.texture, state.filtering == Filtering::Needed);
    setBlend(state.blend, !state.opaque);
    setScissor(state.scissor);
    setStencil(state.stencilUse, state.stencilLevel);
    // The pointer starts at the batch's own first vertex, so each batch can use the index buffer
    // from its beginning. Three quads read 18 indices and make 6 triangles.
    pointAttributes<DrawVertex>(reinterpret_cast<uintptr_t>(mVertices + batch.firstVertex));
    glDrawElements(GL_TRIANGLES, GLsizei(batch.quadCount * std::size(kQuadIndices)), GL_UNSIGNED_SHORT, nullptr);
    count(batch.quadCount * kTrianglesInQuad);
}

void GlDevice::clearStencil(const Batch& batch)
{
    // The batch must have known bounds. They are rounded outwards, then cut to the scissor: 10.3
    // to 20.6 becomes 10 to 21, with the right and top edges exclusive.
    const Rect& pixels = *batch.bounds;
    const int left = std::max(int(std::floor(pixels.x)), batch.state.scissor.x);
    const int bottom = std::max(int(std::floor(pixels.y)), batch.state.scissor.y);
    const int right = std::min(int(std::ceil(pixels.maxX())), batch.state.scissor.x + batch.state.scissor.width);
    const int top = std::min(int(std::ceil(pixels.maxY())), batch.state.scissor.y + batch.state.scissor.height);
    // A negative width or height would be a GL error, and an empty box has nothing to clear.
    if (right <= left || top <= bottom)
        return;
    setScissor({left, bottom, right - left, top - bottom});
    glClear(GL_STENCIL_BUFFER_BIT);
}

void GlDevice::count(size_t triangles)
{
    ++mCounts.calls;
    mCounts.triangles += int(triangles);
}

void GlDevice::bind(Texture& texture, bool filtered)
{
    TextureData& data = texture.data();
    // Expired both before the first upload and after the context that owned the name has gone; in
    // either case the name must not be bound.
    if (data.gpu.bin.expired())
        upload(texture);
    glBindTexture(GL_TEXTURE_2D, data.gpu.name);

    // Rows are sent whole, and the end is exclusive: rows 10 to 14 of a texture 256 wide send 4
    // rows from pixel 2560. After a fresh upload the range is empty, so nothing is sent twice.
    if (const int rows = data.endStaleRow - data.firstStaleRow; rows > 0) {
        const int width = int(texture.size().width);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, data.firstStaleRow, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        data.pixels.data() + data.firstStaleRow * width);
        data.firstStaleRow = data.endStaleRow = 0;
    }
    // GL keeps the filter with each texture, so it is set again only when this use differs from
    // the last.
    if (data.gpu.filtered != filtered)
        setFilter(data.gpu.filtered = filtered);
}

void GlDevice::upload(Texture& texture)
{
    TextureData& data = texture.data();
    requirePixels(texture);
    glGenTextures(1, &data.gpu.name);
    // From here on, the texture's destructor hands the name to this bin. A name overwritten above
    // belonged to no living context, so it needs no deletion.
    data.gpu.bin = mBin;

    glBindTexture(GL_TEXTURE_2D, data.gpu.name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, GLsizei(texture.size().width), GLsizei(texture.size().height), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, data.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    setFilter(data.gpu.filtered);

    data.firstStaleRow = data.endStaleRow = 0;
    // The memory is given up only where an encoded form remains; assigning a new vector frees it,
    // while clearing would keep the capacity.
    if (!data.encoded.empty())
        data.pixels = std::vector<Color>();
}

void GlDevice::setBlend(Blend blend, bool needed)
{
    setEnabled(GL_BLEND, needed);
    // One minus the source's alpha leaves the screen's at 1, and is the form that drivers know best.
    if (needed)
        glBlendFuncSeparate(toGl(blend.source), toGl(blend.destination), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Pixels pass where their count equals `level`. Raising at level 0 turns 0 into 1, testing at
// level 1 then draws only there, and lowering at level 1 turns 1 back into 0. Raising and lowering
// write no colour, and a test at level 0 is switched off, so it draws everywhere.
void GlDevice::setStencil(StencilUse use, int level)
{
    const bool marks = use != StencilUse::Test;
    setColorWritten(!marks);
    setEnabled(GL_STENCIL_TEST, marks || level > 0);
    glStencilFunc(GL_EQUAL, level, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, !marks ? GL_KEEP : use == StencilUse::Raise ? GL_INCR : GL_DECR);
}

} // namespace engine

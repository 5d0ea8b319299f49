#include "render/GlDevice.h"

#include "texture/TextureData.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>

namespace engine {
namespace {

constexpr uint16_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};
constexpr size_t kTrianglesInQuad = std::size(kQuadIndices) / 3;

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

void setEnabled(GLenum capability, bool enabled)
{
    (enabled ? glEnable : glDisable)(capability);
}

void setColorWritten(bool written)
{
    glColorMask(written, written, written, written);
}

void setScissor(const PixelBox& box)
{
    glScissor(box.x, box.y, box.width, box.height);
}

void setFilter(bool filtered)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
}

/// `base` is an address, or an offset into the bound buffer.
template <typename V>
void pointAttributes(uintptr_t base)
{
    const auto at = [base](size_t offset) { return reinterpret_cast<const void*>(base + offset); };
    glVertexAttribPointer(kPositionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(V), at(offsetof(V, position)));
    glVertexAttribPointer(kUvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(V), at(offsetof(V, uv)));
    glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V), at(offsetof(V, color)));
    if constexpr (requires { &V::normal; })
        glVertexAttribPointer(kNormalAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(V), at(offsetof(V, normal)));
}

/// Takes out the scale along the camera's axes first, so that a model pressed flat keeps the shading of its shape.
glm::mat3 normalMatrixOf(const Transform& modelView)
{
    glm::mat3 rows = glm::transpose(glm::mat3(modelView));
    for (int row = 0; row < 3; ++row)
        rows[row] = glm::normalize(rows[row]);
    const bool invertible = std::abs(glm::determinant(rows)) > 1e-6f;
    return invertible ? glm::inverse(rows) : glm::mat3(1.0f);
}

/// Spends the flat projection's depth buffer on the depths in use: the parts of a model pressed flat lie closer
/// together than it could otherwise tell apart.
CameraView fittedToMeshes(CameraView camera, const std::vector<MeshDraw>& meshes)
{
    const bool isPerspective = camera.projection[3].w == 0;
    if (isPerspective)
        return camera;

    float reach = 0;
    for (const auto& [mesh, look, m, scissor] : meshes) {
        for (const MeshVertex& vertex : mesh->vertices) {
            const Vec3 p = vertex.position;
            reach = std::max(reach, std::abs(m[0].z * p.x + m[1].z * p.y + m[2].z * p.z + m[3].z));
        }
    }
    camera.projection[2].z = -1 / (reach + 1);
    return camera;
}

} // namespace

GlDevice::GlDevice()
{
    std::vector<uint16_t> indices;
    for (size_t quad = 0; quad < kMostQuadsInBatch; ++quad) {
        for (const uint16_t corner : kQuadIndices)
            indices.push_back(uint16_t(quad * 4 + corner));
    }
    glGenBuffers(1, &mIndexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);

    for (const GLuint attribute : {kPositionAttribute, kUvAttribute, kColorAttribute})
        glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    glClearColor(0, 0, 0, 1);
}

DrawCounts GlDevice::draw(const DrawList& list)
{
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
    mVertices = list.vertices.data();

    if (!list.hidesDepth) {
        drawBillboards(list);
        for (const CameraView& camera : list.cameras)
            drawMeshes(list, fittedToMeshes(camera, list.meshes));
    }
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

Screenshot GlDevice::readPixels(Size frameSize)
{
    Screenshot shot{int(frameSize.width), int(frameSize.height)};
    shot.pixels.resize(size_t(shot.width) * size_t(shot.height));
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    return shot;
}

void GlDevice::clear(const DrawList& list)
{
    const bool hasBars = Size(list.viewport.width, list.viewport.height) != list.frameSize;
    const GLbitfield buffers =
        (hasBars || !list.covered ? GL_COLOR_BUFFER_BIT : 0) | (list.usesStencil ? GL_STENCIL_BUFFER_BIT : 0);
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
            const float distance = -(camera.view * glm::vec4(billboard.origin, 1)).z;
            if (std::isfinite(distance))
                mBillboardViews.push_back({&billboard, &camera, distance});
        }
    }
    std::ranges::sort(mBillboardViews, [](const BillboardView& a, const BillboardView& b) {
        return std::tie(b.distance, a.billboard, a.camera) < std::tie(a.distance, b.billboard, b.camera);
    });

    for (const auto& [billboard, camera, distance] : mBillboardViews) {
        Transform facing(glm::length(glm::vec3(camera->view[0])));
        facing[3] = camera->view * glm::vec4(billboard->origin, 1);
        for (size_t i = billboard->firstBatch; i < billboard->endBatch; ++i) {
            if (list.billboardBatches[i].state.cameras & camera->flag)
                drawBatch(list.billboardBatches[i], camera->projection * facing);
        }
    }
}

void GlDevice::drawMeshes(const DrawList& list, const CameraView& camera)
{
    const auto isSeen = [&](const MeshDraw& draw) { return (draw.look.cameras & camera.flag) != 0; };
    const auto passOf = [](const MeshLook& look) {
        if (look.blend != kNormalBlend)
            return MeshPass::Glowing;
        if (look.translucent)
            return MeshPass::Translucent;
        return look.opacity < 255 ? MeshPass::Fading : MeshPass::Solid;
    };
    if (std::ranges::none_of(list.meshes, isSeen))
        return;

    setStencil(StencilUse::Test, 0);
    setScissor(list.viewport);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnableVertexAttribArray(kNormalAttribute);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);

    using enum MeshPass;
    for (const MeshPass pass : {Solid, Translucent, FadingDepth, Fading, Glowing}) {
        glDepthMask(pass == Solid || pass == FadingDepth);
        setColorWritten(pass != FadingDepth);
        for (const MeshDraw& draw : list.meshes) {
            if (isSeen(draw) && passOf(draw.look) == (pass == FadingDepth ? Fading : pass))
                drawMesh(draw, camera, pass);
        }
    }

    glDisable(GL_DEPTH_TEST);
    setEnabled(GL_CULL_FACE, false);
    glDisableVertexAttribArray(kNormalAttribute);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
}

void GlDevice::drawMesh(const MeshDraw& draw, const CameraView& camera, MeshPass pass)
{
    const MeshLook& look = draw.look;
    const Program& program = mShaders.use(kMeshed | kTinted | (look.texture ? kTextured : 0u) | (look.lit ? kLit : 0u));
    const Transform modelView = camera.view * draw.transform;
    const Transform matrix = camera.projection * modelView;
    const glm::mat3 normalMatrix = normalMatrixOf(modelView);
    const glm::vec4 tint =
        glm::vec4(look.color.r, look.color.g, look.color.b, look.color.a * look.opacity / 255) / 255.0f;
    glUniformMatrix4fv(program.matrix, 1, GL_FALSE, &matrix[0].x);
    glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, &normalMatrix[0].x);
    glUniform4fv(program.tint, 1, &tint.x);

    const UvPlace place = look.texture ? uvPlaceOf(*look.texture) : UvPlace{};
    glUniform4f(program.uvPlace, place.offset.x, place.offset.y, place.scale.x, place.scale.y);
    if (look.texture)
        bind(drawnTexture(*look.texture), true);
    setBlend(look.blend, pass != MeshPass::Solid);
    setScissor(draw.scissor);
    // What shows through a translucent or glowing figure includes the faces at its back.
    const bool culled = !look.twoSided && pass != MeshPass::Translucent && pass != MeshPass::Glowing;
    setEnabled(GL_CULL_FACE, culled);
    if (culled)
        glFrontFace(glm::determinant(glm::mat3(modelView)) < 0 ? GL_CW : GL_CCW);
    pointAttributes<MeshVertex>(reinterpret_cast<uintptr_t>(draw.mesh->vertices.data()));
    glDrawElements(GL_TRIANGLES, GLsizei(draw.mesh->indices.size()), GL_UNSIGNED_SHORT, draw.mesh->indices.data());
    count(draw.mesh->indices.size() / 3);
}

void GlDevice::drawBatch(const Batch& batch, const Transform& matrix)
{
    const BatchState& state = batch.state;
    const Program& program =
        mShaders.use((state.texture ? kTextured : 0u) | (batch.tinted ? kTinted : 0u) | (state.grey ? kGreyed : 0u) |
                     (state.stencilUse == StencilUse::Raise ? kCutOut : 0u));
    glUniformMatrix4fv(program.matrix, 1, GL_FALSE, &matrix[0].x);
    glUniform1f(program.alphaThreshold, state.alphaThreshold);

    if (state.texture)
        bind(*state.texture, !state.aligned);
    setBlend(state.blend, !state.opaque);
    setScissor(state.scissor);
    setStencil(state.stencilUse, state.stencilLevel);
    pointAttributes<DrawVertex>(reinterpret_cast<uintptr_t>(mVertices + batch.firstVertex));
    glDrawElements(GL_TRIANGLES, GLsizei(batch.quadCount * std::size(kQuadIndices)), GL_UNSIGNED_SHORT, nullptr);
    count(batch.quadCount * kTrianglesInQuad);
}

void GlDevice::count(size_t triangles)
{
    ++mCounts.calls;
    mCounts.triangles += int(triangles);
}

void GlDevice::bind(Texture& texture, bool filtered)
{
    TextureData& data = texture.data();
    if (data.gpu.bin.expired())
        upload(texture);
    glBindTexture(GL_TEXTURE_2D, data.gpu.name);

    if (const int rows = data.endStaleRow - data.firstStaleRow; rows > 0) {
        const int width = int(texture.size().width);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, data.firstStaleRow, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        data.pixels.data() + data.firstStaleRow * width);
        data.firstStaleRow = data.endStaleRow = 0;
    }
    if (data.gpu.filtered != filtered)
        setFilter(data.gpu.filtered = filtered);
}

void GlDevice::upload(Texture& texture)
{
    TextureData& data = texture.data();
    requirePixels(texture);
    glGenTextures(1, &data.gpu.name);
    data.gpu.bin = mBin;

    glBindTexture(GL_TEXTURE_2D, data.gpu.name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, GLsizei(texture.size().width), GLsizei(texture.size().height), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, data.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    setFilter(data.gpu.filtered);

    data.firstStaleRow = data.endStaleRow = 0;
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

void GlDevice::setStencil(StencilUse use, int level)
{
    const bool marks = use != StencilUse::Test;
    setColorWritten(!marks);
    setEnabled(GL_STENCIL_TEST, marks || level > 0);
    glStencilFunc(GL_EQUAL, level, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, !marks ? GL_KEEP : use == StencilUse::Raise ? GL_INCR : GL_DECR);
}

} // namespace engine

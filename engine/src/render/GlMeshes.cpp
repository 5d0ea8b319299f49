/*
 * Draws the models of a frame, once for each camera that sees any, with a depth buffer cleared for
 * that camera. The draws are sorted into passes by look; the joiner groups each pass, and a group
 * goes out either as one joined call or as a single mesh, both set up by `useLook`. Vertices and
 * indices are read from memory, so the device's index buffer is unbound for the duration. Depth
 * testing, culling, the normals and that buffer are put back at the end for the flat batches that
 * follow.
 */
#include "render/GlDevice.h"
#include "render/GlState.h"
#include "texture/TextureData.h"

#include <algorithm>

namespace engine {
namespace {

constexpr size_t kCornersOfTriangle = 3;
constexpr uint8_t kOpaque = 255;

/// Spends the flat projection's depth buffer on the depths in use: the parts of a model pressed flat lie closer
/// together than it could otherwise tell apart.
CameraView fittedToMeshes(CameraView camera, const std::vector<MeshDraw>& meshes)
{
    // A perspective projection takes w from depth, so its last element is 0; a flat one has 1
    // there.
    const bool isPerspective = camera.projection[3].w == 0;
    if (isPerspective)
        return camera;

    float reach = 0;
    for (const MeshDraw& draw : meshes) {
        const Transform& m = draw.transform;
        for (const MeshVertex& vertex : draw.mesh->vertices) {
            const Vec3 p = vertex.position;
            reach = std::max(reach, std::abs(m[0].z * p.x + m[1].z * p.y + m[2].z * p.z + m[3].z));
        }
    }
    // The extra 1 keeps the farthest vertex inside the clip range and avoids dividing by zero. A
    // reach of 99 gives a scale of -0.01, so depths of 99 either way become 0.99 either way.
    camera.projection[2].z = -1 / (reach + 1);
    return camera;
}

// The order of the tests matters: a glowing or translucent mesh stays in its own pass even while
// its figure fades. `FadingDepth` is never returned, as `drawMeshes` derives it from `Fading`.
GlDevice::MeshPass passOf(const MeshDraw& draw)
{
    const MeshLook& look = draw.look;
    if (look.blend != kNormalBlend)
        return GlDevice::MeshPass::Glowing;
    if (look.translucent)
        return GlDevice::MeshPass::Translucent;
    if (look.opacity == kOpaque)
        return GlDevice::MeshPass::Solid;
    return draw.fadesNearestFirst ? GlDevice::MeshPass::FadingNearestFirst : GlDevice::MeshPass::Fading;
}

/// Where depth alone decides what shows, the order of drawing does not matter: the fading pass draws only the
/// surfaces that its depth pass left nearest.
JoinOrder joinOrderOf(GlDevice::MeshPass pass)
{
    using enum GlDevice::MeshPass;
    switch (pass) {
    case Solid:
    case FadingDepth:
    case Fading: return JoinOrder::Any;
    case FadingNearestFirst: return JoinOrder::NearestFirst;
    // These blend without writing depth, so the result depends on which is drawn first.
    case Translucent:
    case Glowing: return JoinOrder::Kept;
    }
    return JoinOrder::Kept;
}

/// What shows through a translucent or glowing figure includes the faces at its back.
bool backFacesShow(GlDevice::MeshPass pass)
{
    return pass == GlDevice::MeshPass::Translucent || pass == GlDevice::MeshPass::Glowing;
}

} // namespace

void GlDevice::drawModels(const DrawList& list)
{
    for (const CameraView& camera : list.cameras)
        drawMeshes(list, fittedToMeshes(camera, list.meshes));
}

void GlDevice::drawMeshes(const DrawList& list, const CameraView& camera)
{
    const auto isSeen = [&](const MeshDraw& draw) { return (draw.look.cameras & camera.flag) != 0; };
    if (std::ranges::none_of(list.meshes, isSeen))
        return;

    // Level 0 turns the stencil test off and colour writing on, whatever the last batch left.
    setStencil(StencilUse::Test, 0);
    setScissor(list.viewport);
    // `glClear` leaves depth alone while its mask is off, and the last pass of the previous camera
    // switched it off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnableVertexAttribArray(kNormalAttribute);
    // With a buffer bound, GL would take the index addresses below as offsets into it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);

    using enum MeshPass;
    for (const MeshPass pass : {Solid, Translucent, FadingDepth, Fading, FadingNearestFirst, Glowing}) {
        // Translucent, glowing and fading surfaces are tested against depth but leave it as it
        // was, so they never hide what is drawn after them.
        glDepthMask(pass == Solid || pass == FadingDepth || pass == FadingNearestFirst);
        setColorWritten(pass != FadingDepth);
        // The fading pass draws again what its depth pass joined.
        if (pass != Fading) {
            // `Fading` relies on coming straight after `FadingDepth`: the list and the joiner's
            // groups must still be those of the depth pass, so that the same surfaces come out at
            // the same depth.
            mPassDraws.clear();
            for (const MeshDraw& draw : list.meshes) {
                if (isSeen(draw) && passOf(draw) == (pass == FadingDepth ? Fading : pass))
                    mPassDraws.push_back(&draw);
            }
            mJoiner.join(mPassDraws, camera, joinOrderOf(pass), backFacesShow(pass));
        }
        for (const MeshGroup& group : mJoiner.groups()) {
            // All of its faces may be turned away.
            if (group.joined && group.indexCount == 0)
                continue;
            group.joined ? drawJoined(group, camera, pass) : drawMesh(*group.first, camera, pass);
        }
    }

    glDisable(GL_DEPTH_TEST);
    setEnabled(GL_CULL_FACE, false);
    // `DrawVertex` has no normals, so an enabled array would still read through the last mesh's
    // pointer.
    glDisableVertexAttribArray(kNormalAttribute);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
}

void GlDevice::drawMesh(const MeshDraw& draw, const CameraView& camera, MeshPass pass)
{
    const MeshLook& look = draw.look;
    const Transform modelView = camera.view * draw.transform;
    // A negative determinant means the transform mirrors the mesh, as a scale of -1 along x does.
    // That reverses the winding of its triangles, so the front face must be reversed too.
    const Program& program = useLook(look, draw.scissor, pass, glm::determinant(glm::mat3(modelView)) < 0);
    const Transform matrix = camera.projection * modelView;
    const glm::mat3 normalMatrix = normalMatrixOf(modelView);
    // Opacity scales the tint's alpha in whole steps before the division to 0 to 1: 128 at opacity
    // 128 gives 64, about 0.25.
    const glm::vec4 tint =
        glm::vec4(look.color.r, look.color.g, look.color.b, look.color.a * look.opacity / 255) / 255.0f;
    const UvPlace place = look.texture ? uvPlaceOf(*look.texture) : UvPlace{};
    glUniformMatrix4fv(program.matrix, 1, GL_FALSE, &matrix[0].x);
    glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, &normalMatrix[0].x);
    glUniform4fv(program.tint, 1, &tint.x);
    glUniform4f(program.uvPlace, place.offset.x, place.offset.y, place.scale.x, place.scale.y);

    pointAttributes<MeshVertex>(reinterpret_cast<uintptr_t>(draw.mesh->vertices.data()));
    glDrawElements(GL_TRIANGLES, GLsizei(draw.mesh->indices.size()), GL_UNSIGNED_SHORT, draw.mesh->indices.data());
    count(draw.mesh->indices.size() / kCornersOfTriangle);
}

/// The joiner has already moved the vertices into the camera's space and worked in what a single draw gets from
/// its uniforms.
void GlDevice::drawJoined(const MeshGroup& group, const CameraView& camera, MeshPass pass)
{
    // The first draw's look and scissor stand for the whole group, so its members must agree on
    // them. Passing false relies on the joined triangles already being wound counter-clockwise.
    const Program& program = useLook(group.first->look, group.first->scissor, pass, false);
    const glm::mat3 unturned(1.0f);
    glUniformMatrix4fv(program.matrix, 1, GL_FALSE, &camera.projection[0].x);
    glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, &unturned[0].x);
    glUniform4f(program.tint, 1, 1, 1, 1);
    glUniform4f(program.uvPlace, 0, 0, 1, 1);

    // Indices count from the group's own first vertex, which keeps them within 16 bits however
    // many vertices the pass holds.
    pointAttributes<MeshVertex>(reinterpret_cast<uintptr_t>(mJoiner.vertices().data() + group.firstVertex));
    glDrawElements(GL_TRIANGLES, GLsizei(group.indexCount), GL_UNSIGNED_SHORT,
                   mJoiner.indices().data() + group.firstIndex);
    count(group.indexCount / kCornersOfTriangle);
}

// Leaves the returned program in use, so the caller sets its uniforms straight afterwards and
// before any other program is chosen.
const Program& GlDevice::useLook(const MeshLook& look, const PixelBox& scissor, MeshPass pass, bool mirrored)
{
    const Program& program = mShaders.use(kMeshed | kTinted | (look.texture ? kTextured : 0u) | (look.lit ? kLit : 0u));
    if (look.texture)
        bind(drawnTexture(*look.texture), true);
    setBlend(look.blend, pass != MeshPass::Solid);
    setScissor(scissor);
    // The front face is set only while culling, since nothing else here depends on it.
    const bool culled = !look.twoSided && !backFacesShow(pass);
    setEnabled(GL_CULL_FACE, culled);
    if (culled)
        glFrontFace(mirrored ? GL_CW : GL_CCW);
    return program;
}

} // namespace engine

#include "render/MeshJoining.h"

#include "render/Renderer.h"
#include "texture/TextureData.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <limits>
#include <numeric>

namespace engine {
namespace {

/// As many as 16-bit indices reach.
constexpr size_t kMostVertices = size_t(UINT16_MAX) + 1;
constexpr size_t kCornersOfTriangle = 3;
constexpr uint8_t kOpaque = 255;
/// Beyond the reach of a group's indices.
constexpr uint32_t kNotJoined = UINT32_MAX;

Texture* pageOf(const MeshLook& look)
{
    return look.texture ? &drawnTexture(*look.texture) : nullptr;
}

/// What a draw call cannot vary. Colours, opacity and places on a page go into the vertices.
bool drawnAlike(const MeshDraw& a, const MeshDraw& b)
{
    return pageOf(a.look) == pageOf(b.look) && a.look.blend == b.look.blend && a.look.lit == b.look.lit &&
           a.look.twoSided == b.look.twoSided && a.scissor == b.scissor;
}

/// Where the camera sees from in its own space: the eye, a point, under a perspective, and a direction under a flat
/// projection; and whether the projection turns the picture over.
struct Viewpoint {
    glm::vec4 eye;
    bool flips;
};

Viewpoint viewpointOf(const Transform& projection)
{
    const bool perspective = projection[3].w == 0;
    return {perspective ? glm::vec4(0, 0, 0, 1) : glm::vec4(0, 0, 1, 0), projection[0].x * projection[1].y < 0};
}

/// Whether the face's corners, in the camera's space, run anticlockwise on the screen, as the rasteriser tells its
/// front faces: the face is turned to the viewpoint.
bool isTurnedTo(const Viewpoint& viewpoint, glm::vec3 a, glm::vec3 b, glm::vec3 c)
{
    const float towards = glm::dot(glm::cross(b - a, c - a), glm::vec3(viewpoint.eye) - a * viewpoint.eye.w);
    return (towards > 0) != viewpoint.flips;
}

} // namespace

glm::mat3 normalMatrixOf(const Transform& modelView)
{
    glm::mat3 rows = glm::transpose(glm::mat3(modelView));
    for (int row = 0; row < 3; ++row)
        rows[row] = glm::normalize(rows[row]);
    const bool invertible = std::abs(glm::determinant(rows)) > 1e-6f;
    return invertible ? glm::inverse(rows) : glm::mat3(1.0f);
}

void MeshJoiner::join(std::span<const MeshDraw* const> draws, const CameraView& camera, JoinOrder order,
                      bool backFacesShow)
{
    mGroups.clear();
    mGroupVertices.clear();
    mGroupOf.clear();
    mVertices.clear();
    mIndices.clear();
    const bool sorted = order == JoinOrder::NearestFirst;
    for (const MeshDraw* draw : draws) {
        const size_t group = groupFor(*draw, order != JoinOrder::Kept);
        ++mGroups[group].drawCount;
        mGroupVertices[group] += draw->mesh->vertices.size();
        mGroupOf.push_back(group);
    }
    std::vector<float> nearest(mGroups.size());
    for (size_t group = 0; group < mGroups.size(); ++group) {
        MeshGroup& joined = mGroups[group];
        joined.joined = sorted || joined.drawCount > 1;
        if (!joined.joined)
            continue;
        joined.firstVertex = mVertices.size();
        joined.firstIndex = mIndices.size();
        for (size_t i = 0; i < draws.size(); ++i) {
            if (mGroupOf[i] == group)
                append(*draws[i], camera, joined.firstVertex, backFacesShow);
        }
        joined.indexCount = mIndices.size() - joined.firstIndex;
        if (sorted)
            nearest[group] = sortNearestFirst(joined);
    }
    if (sorted) {
        std::vector<size_t> byDepth(mGroups.size());
        std::iota(byDepth.begin(), byDepth.end(), size_t(0));
        std::ranges::sort(byDepth, std::greater{}, [&](size_t group) { return nearest[group]; });
        std::vector<MeshGroup> groups;
        for (const size_t group : byDepth)
            groups.push_back(mGroups[group]);
        mGroups = std::move(groups);
    }
}

/// The camera looks along its negative Z, so the nearest triangle has the greatest sum of its corners' depths.
float MeshJoiner::sortNearestFirst(const MeshGroup& group)
{
    const std::span indices = std::span(mIndices).subspan(group.firstIndex, group.indexCount);
    const auto depthOf = [&](uint16_t index) { return mVertices[group.firstVertex + index].position.z; };
    mTriangles.clear();
    for (size_t i = 0; i + kCornersOfTriangle <= indices.size(); i += kCornersOfTriangle)
        mTriangles.emplace_back(depthOf(indices[i]) + depthOf(indices[i + 1]) + depthOf(indices[i + 2]), i);
    std::ranges::sort(mTriangles, std::greater{}, &std::pair<float, size_t>::first);
    mSorted.clear();
    for (const auto& [depth, first] : mTriangles)
        mSorted.insert(mSorted.end(), indices.begin() + std::ptrdiff_t(first),
                       indices.begin() + std::ptrdiff_t(first + kCornersOfTriangle));
    std::ranges::copy(mSorted, indices.begin());
    return mTriangles.empty() ? -std::numeric_limits<float>::infinity() : mTriangles.front().first;
}

size_t MeshJoiner::groupFor(const MeshDraw& draw, bool anyOrder)
{
    const size_t vertices = draw.mesh->vertices.size();
    for (size_t i = anyOrder || mGroups.empty() ? 0 : mGroups.size() - 1; i < mGroups.size(); ++i) {
        if (drawnAlike(*mGroups[i].first, draw) && mGroupVertices[i] + vertices <= kMostVertices)
            return i;
    }
    mGroups.push_back({.first = &draw});
    mGroupVertices.push_back(0);
    return mGroups.size() - 1;
}

/// A mirroring transform turns the faces' corners the other way round on the screen, which its indices undo, so
/// that the faces turned away from the camera stay those that are not drawn. Only the corners of the faces kept are
/// handed on, so that the rasteriser shades no vertex for nothing either.
void MeshJoiner::append(const MeshDraw& draw, const CameraView& camera, size_t groupStart, bool backFacesShow)
{
    const Transform modelView = camera.view * draw.transform;
    const glm::mat3 turn = normalMatrixOf(modelView);
    const bool mirrored = glm::determinant(glm::mat3(modelView)) < 0;
    const bool frontOnly = !draw.look.twoSided && !backFacesShow;
    const Viewpoint viewpoint = viewpointOf(camera.projection);
    const MeshLook& look = draw.look;
    const Color tint{look.color.r, look.color.g, look.color.b, uint8_t(look.color.a * look.opacity / kOpaque)};
    const UvPlace place = look.texture ? uvPlaceOf(*look.texture) : UvPlace{};

    const std::vector<MeshVertex>& vertices = draw.mesh->vertices;
    mPlaced.clear();
    for (const MeshVertex& vertex : vertices)
        mPlaced.emplace_back(modelView * glm::vec4(vertex.position.x, vertex.position.y, vertex.position.z, 1));
    mJoinedIndex.assign(vertices.size(), kNotJoined);
    const auto joinedIndexOf = [&](uint16_t corner) {
        if (mJoinedIndex[corner] == kNotJoined) {
            const MeshVertex& vertex = vertices[corner];
            const glm::vec3 p = mPlaced[corner];
            const glm::vec3 n = turn * glm::vec3(vertex.normal.x, vertex.normal.y, vertex.normal.z);
            mJoinedIndex[corner] = uint32_t(mVertices.size() - groupStart);
            mVertices.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, place.of(vertex.uv), modulated(vertex.color, tint)});
        }
        return uint16_t(mJoinedIndex[corner]);
    };
    const std::vector<uint16_t>& indices = draw.mesh->indices;
    const size_t second = mirrored ? 2 : 1;
    for (size_t i = 0; i + kCornersOfTriangle <= indices.size(); i += kCornersOfTriangle) {
        const uint16_t corners[] = {indices[i], indices[i + second], indices[i + 3 - second]};
        if (frontOnly && !isTurnedTo(viewpoint, mPlaced[corners[0]], mPlaced[corners[1]], mPlaced[corners[2]]))
            continue;
        for (const uint16_t corner : corners)
            mIndices.push_back(joinedIndexOf(corner));
    }
}

} // namespace engine

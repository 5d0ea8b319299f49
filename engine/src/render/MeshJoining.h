/// Fewer draw calls for the same models: meshes that are drawn alike join one call, their vertices moved into the
/// camera's space on the way, so that a ring of two dozen figures or lamps costs the driver one call. Of a one-sided
/// model it hands on only the faces turned to the camera: the rasteriser would set up the others on the thread that
/// draws, only to find that they show nothing.
#pragma once

#include "render/DrawList.h"

#include <glm/mat3x3.hpp>

#include <span>

namespace engine {

/// What the shader turns a mesh's normals by, seen through `modelView`. It takes out the scale along the camera's
/// axes first, so that a model pressed flat keeps the shading of its shape.
glm::mat3 normalMatrixOf(const Transform& modelView);

/// Draws of one call. A group of one draws its mesh as it is, unless it is `joined`; the others draw the joiner's
/// vertices, which are in the camera's space with their colours, opacity and places on the page worked in.
struct MeshGroup {
    /// Its texture's page, blend, lighting, sides and scissor stand for all of the group's.
    const MeshDraw* first = nullptr;
    size_t drawCount = 0;
    size_t firstVertex = 0;
    /// Counting from the group's first vertex.
    size_t firstIndex = 0;
    size_t indexCount = 0;
    bool joined = false;
};

/// How the draws of a pass may be grouped.
enum class JoinOrder {
    /// The order of drawing matters: only neighbours join.
    Kept,
    /// Depth alone decides what shows: any two alike join.
    Any,
    /// As `Any`, and each group's triangles and the groups themselves come nearest first, so that a figure drawn
    /// with its depth written in one pass shows only its nearest faces, as a fading figure must.
    NearestFirst,
};

class MeshJoiner {
public:
    /// Groups the draws of one pass as the camera sees them. Where `backFacesShow`, as through a translucent or
    /// glowing figure, the faces turned away are kept also of one-sided models.
    void join(std::span<const MeshDraw* const> draws, const CameraView& camera, JoinOrder order, bool backFacesShow);

    std::span<const MeshGroup> groups() const { return mGroups; }
    /// For the groups of more than one draw.
    const std::vector<MeshVertex>& vertices() const { return mVertices; }
    const std::vector<uint16_t>& indices() const { return mIndices; }

private:
    size_t groupFor(const MeshDraw& draw, bool anyOrder);
    void append(const MeshDraw& draw, const CameraView& camera, size_t groupStart, bool backFacesShow);
    /// Returns the depth of the group's nearest triangle.
    float sortNearestFirst(const MeshGroup& group);

    std::vector<MeshGroup> mGroups;
    /// The vertices that each group will hold, so that one stays within the reach of 16-bit indices.
    std::vector<size_t> mGroupVertices;
    /// The group of each draw, in the order of the draws.
    std::vector<size_t> mGroupOf;
    std::vector<MeshVertex> mVertices;
    std::vector<uint16_t> mIndices;
    /// Depth and first index of each triangle of a group being sorted.
    std::vector<std::pair<float, size_t>> mTriangles;
    std::vector<uint16_t> mSorted;
    /// Of each vertex of the draw being appended: its place in the camera's space, and its index in the group once a
    /// face kept uses it.
    std::vector<glm::vec3> mPlaced;
    std::vector<uint32_t> mJoinedIndex;
};

} // namespace engine

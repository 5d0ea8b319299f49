/// Fewer draw calls for the same models: meshes that are drawn alike join one call, their vertices moved into the
/// camera's space on the way, so that a ring of two dozen figures or lamps costs the driver one call.
#pragma once

#include "render/DrawList.h"

#include <glm/mat3x3.hpp>

#include <span>

namespace engine {

/// What the shader turns a mesh's normals by, seen through `modelView`. It takes out the scale along the camera's
/// axes first, so that a model pressed flat keeps the shading of its shape.
glm::mat3 normalMatrixOf(const Transform& modelView);

/// Draws of one call. A group of one draws its mesh as it is; a larger one draws the joiner's vertices, which are in
/// the camera's space with their colours, opacity and places on the page worked in.
struct MeshGroup {
    /// Its texture's page, blend, lighting, sides and scissor stand for all of the group's.
    const MeshDraw* first = nullptr;
    size_t drawCount = 0;
    size_t firstVertex = 0;
    /// Counting from the group's first vertex.
    size_t firstIndex = 0;
    size_t indexCount = 0;
};

class MeshJoiner {
public:
    /// Groups the draws of one pass as the camera whose view this is sees them. Where depth alone decides what shows,
    /// the order of drawing does not matter and any two alike join; otherwise only neighbours do.
    void join(std::span<const MeshDraw* const> draws, const Transform& view, bool anyOrder);

    std::span<const MeshGroup> groups() const { return mGroups; }
    /// For the groups of more than one draw.
    const std::vector<MeshVertex>& vertices() const { return mVertices; }
    const std::vector<uint16_t>& indices() const { return mIndices; }

private:
    size_t groupFor(const MeshDraw& draw, bool anyOrder);
    void append(const MeshDraw& draw, const Transform& view, size_t groupStart);

    std::vector<MeshGroup> mGroups;
    /// The vertices that each group will hold, so that one stays within the reach of 16-bit indices.
    std::vector<size_t> mGroupVertices;
    /// The group of each draw, in the order of the draws.
    std::vector<size_t> mGroupOf;
    std::vector<MeshVertex> mVertices;
    std::vector<uint16_t> mIndices;
};

} // namespace engine

/// The primitives that figures are built from, as triangles with smooth normals.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace painter {

struct Surface {
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
        glm::vec3 colour{1};
        glm::vec2 uv{0};
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices; ///< Three to a triangle, anticlockwise from outside.

    /// Adds a transformed copy of the other surface. The transform may stretch and mirror.
    void add(const Surface& other, const glm::mat4& transform);
};

/// How many sides a round shape has. `level` says how large the shape is shown beside most. Where `dotted`, as in
/// a figure's stand-in, a shape of a few pixels across has four sides, as a dot has.
struct Detail {
    Detail(float level = 1, bool dotted = false) : level(level), dotted(dotted) {}

    float level;
    bool dotted;
};

/// A ball of that size around the origin. `square` (0 to 0.95) inflates it towards a box with rounded edges;
/// `taper` is the width and depth of its top beside those of its bottom.
Surface makeBall(glm::vec3 size, float square, glm::vec2 taper, Detail detail = {});

/// A limb with rounded ends through the points, whose radius goes from `first` to `last`.
Surface makeRod(const std::vector<glm::vec3>& points, float first, float last, Detail detail = {});

/// A cylinder or cone around the Y axis, with the origin half-way up.
Surface makeCone(float bottomRadius, float topRadius, float height, Detail detail = {});

/// A ring around the Y axis.
Surface makeRing(float radius, float tubeRadius, Detail detail = {});

/// A cushion: an outline in the XY plane, thickest in its middle, from where all its corners must be in sight.
Surface makeFin(const std::vector<glm::vec2>& outline, float thickness);

} // namespace painter

#include "models/Shapes.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace painter {
namespace {

constexpr float kPi = glm::pi<float>();

/// Large shapes get more sides than small ones; always a multiple of four, so that they are symmetric.
int sidesFor(float diameter)
{
    return 4 * std::clamp(int(2.5f + diameter * 1.2f), 2, 7);
}

/// With smooth shading, a square is round enough for a thin tube.
int sidesForTube(float diameter)
{
    constexpr float kThin = 0.45f;
    return diameter < kThin ? 4 : sidesFor(diameter);
}

/// Joins `rows + 1` closed loops of `sides` points each. `point(row, side)` runs upwards and anticlockwise from above.
template <typename Point>
Surface loft(int rows, int sides, Point point)
{
    Surface surface;
    for (int row = 0; row <= rows; ++row)
        for (int side = 0; side < sides; ++side)
            surface.vertices.push_back(point(row, side));
    for (int row = 0; row < rows; ++row) {
        for (int side = 0; side < sides; ++side) {
            const auto here = uint32_t(row * sides + side);
            const auto next = uint32_t(row * sides + (side + 1) % sides);
            const auto up = uint32_t(sides);
            surface.indices.insert(surface.indices.end(), {here, next, next + up, here, next + up, here + up});
        }
    }
    return surface;
}

/// A point (distance from the axis, height) of an outline that is turned about the Y axis, with its normal.
struct ProfilePoint {
    glm::vec2 position;
    glm::vec2 normal;
};

Surface lathe(const std::vector<ProfilePoint>& profile, int sides)
{
    return loft(int(profile.size()) - 1, sides, [&](int row, int side) {
        const float angle = 2 * kPi * float(side) / float(sides);
        const auto turn = [&](glm::vec2 v) { return glm::vec3(v.x * std::sin(angle), v.y, v.x * std::cos(angle)); };
        return Surface::Vertex{turn(profile[size_t(row)].position), turn(profile[size_t(row)].normal)};
    });
}

/// Appends `steps + 1` points of a circle around `centre`.
void addArc(std::vector<ProfilePoint>& profile, glm::vec2 centre, float radius, float from, float to, int steps)
{
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::mix(from, to, float(i) / float(steps));
        const glm::vec2 direction(std::cos(angle), std::sin(angle));
        profile.push_back({centre + direction * radius, direction});
    }
}

Surface makeCapsule(float length, float bottomRadius, float topRadius)
{
    const int sides = sidesForTube(2 * std::max(bottomRadius, topRadius));
    const float seam = std::asin(std::clamp((bottomRadius - topRadius) / length, -1.f, 1.f));
    std::vector<ProfilePoint> profile;
    addArc(profile, {0, 0}, bottomRadius, -kPi / 2, seam, sides / 4);
    addArc(profile, {0, length}, topRadius, seam, kPi / 2, sides / 4);
    return lathe(profile, sides);
}

} // namespace

void Surface::add(const Surface& other, const glm::mat4& transform)
{
    const auto first = uint32_t(vertices.size());
    const glm::mat3 normalTransform = glm::inverseTranspose(glm::mat3(transform));
    for (Vertex vertex : other.vertices) {
        vertex.position = transform * glm::vec4(vertex.position, 1);
        vertex.normal = glm::normalize(normalTransform * vertex.normal);
        vertices.push_back(vertex);
    }
    for (uint32_t index : other.indices)
        indices.push_back(first + index);
    if (glm::determinant(glm::mat3(transform)) < 0)
        std::reverse(indices.end() - std::ptrdiff_t(other.indices.size()), indices.end());
}

Surface makeBall(glm::vec3 size, float square, glm::vec2 taper)
{
    const int sides = sidesFor((size.x + size.y + size.z) / 3);
    std::vector<ProfilePoint> profile;
    addArc(profile, {0, 0}, 1, -kPi / 2, kPi / 2, sides / 2);
    Surface ball = lathe(profile, sides);

    // A superellipsoid, whose normals are the same kind of shape with the complementary power.
    const auto raised = [](glm::vec3 v, float power) {
        constexpr float kRoundingError = 1e-5f;
        return glm::sign(v) * glm::pow(glm::abs(v) * glm::step(kRoundingError, glm::abs(v)), glm::vec3(power));
    };
    for (Surface::Vertex& vertex : ball.vertices) {
        const glm::vec3 unit = raised(vertex.position, 1 - square);
        const glm::vec2 width = glm::mix(glm::vec2(1), taper, (unit.y + 1) / 2);
        const glm::vec3 stretch = size * glm::vec3(width.x, 1, width.y) / 2.f;
        vertex.position = unit * stretch;
        glm::vec3 normal = raised(vertex.normal, 1 + square) / stretch;
        const glm::vec2 lean = (taper - 1.f) / (width * size.y);
        normal.y -= normal.x * vertex.position.x * lean.x + normal.z * vertex.position.z * lean.y;
        vertex.normal = glm::normalize(normal);
    }
    return ball;
}

Surface makeRod(const std::vector<glm::vec3>& points, float first, float last)
{
    Surface rod;
    const auto radiusAt = [&](size_t i) { return glm::mix(first, last, float(i) / float(points.size() - 1)); };
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const glm::vec3 along = glm::normalize(points[i + 1] - points[i]);
        const glm::vec3 other = std::abs(along.z) < std::abs(along.x) ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
        const glm::vec3 across = glm::normalize(glm::cross(along, other));
        const glm::mat4 frame(glm::vec4(across, 0), glm::vec4(along, 0), glm::vec4(glm::cross(across, along), 0),
                              glm::vec4(points[i], 1));
        rod.add(makeCapsule(glm::distance(points[i], points[i + 1]), radiusAt(i), radiusAt(i + 1)), frame);
    }
    return rod;
}

Surface makeCone(float bottomRadius, float topRadius, float height)
{
    const float top = height / 2;
    const glm::vec2 side = glm::normalize(glm::vec2(height, bottomRadius - topRadius));
    return lathe({{{0, -top}, {0, -1}},
                  {{bottomRadius, -top}, {0, -1}},
                  {{bottomRadius, -top}, side},
                  {{topRadius, top}, side},
                  {{topRadius, top}, {0, 1}},
                  {{0, top}, {0, 1}}},
                 sidesFor(2 * std::max(bottomRadius, topRadius)));
}

Surface makeRing(float radius, float tubeRadius)
{
    std::vector<ProfilePoint> profile;
    addArc(profile, {radius, 0}, tubeRadius, -kPi, kPi, sidesForTube(2 * tubeRadius));
    return lathe(profile, sidesFor(2 * (radius + tubeRadius)));
}

Surface makeFin(const std::vector<glm::vec2>& outline, float thickness)
{
    glm::vec2 middle(0);
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 next = outline[(i + 1) % outline.size()];
        middle += outline[i] / float(outline.size());
        area += outline[i].x * next.y - next.x * outline[i].y;
    }
    constexpr int kRows = 6;
    const int corners = int(outline.size());
    return loft(kRows, corners, [&](int row, int side) {
        const float angle = kPi * (float(row) / kRows - 0.5f);
        const glm::vec2 out = outline[size_t(area > 0 ? side : corners - 1 - side)] - middle;
        const glm::vec3 normal(out / glm::dot(out, out) * std::cos(angle), std::sin(angle) * 2 / thickness);
        return Surface::Vertex{{middle + out * std::cos(angle), std::sin(angle) * thickness / 2},
                               glm::normalize(normal)};
    });
}

} // namespace painter

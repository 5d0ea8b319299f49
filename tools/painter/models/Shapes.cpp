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

/// Large shapes get more sides than small ones; always a multiple of four, so that they are symmetric. With smooth
/// shading, sixteen keep the outline of a body round at the size that most figures are shown; a figure shown larger
/// asks for more detail, and a dot seen a few pixels across may ask for so little that it has only four.
int sidesFor(float diameter, Detail detail)
{
    constexpr float kDotDetail = 0.5f;
    // Across, as the detail scales it: a glint or a paw of a stand-in, a few pixels where the stand-in is drawn.
    constexpr float kDotDiameter = 0.3f;
    const bool dot = detail.level < kDotDetail || (detail.dotted && diameter * detail.level < kDotDiameter);
    const int fewest = dot ? 1 : 2;
    constexpr int kMostQuarters = 4;
    // A quarter of sides more for every 1.7 units across; rounded, from one for a point.
    constexpr float kQuartersPerUnit = 0.6f;
    constexpr float kRounded = 1.5f;
    const int most = std::max(fewest, int(float(kMostQuarters) * detail.level));
    return 4 * std::clamp(int(kRounded + diameter * detail.level * kQuartersPerUnit), fewest, most);
}

/// With smooth shading, a square is round enough for a thin tube.
int sidesForTube(float diameter, Detail detail)
{
    constexpr float kThin = 0.85f;
    return diameter * detail.level < kThin ? 4 : sidesFor(diameter, detail);
}

/// Joins `rows + 1` closed loops of `sides` points each. `point(row, side)` runs upwards and anticlockwise from above.
template <typename Point>
Surface loft(int rows, int sides, Point point)
{
    Surface surface;
    for (int row = 0; row <= rows; ++row)
        for (int side = 0; side < sides; ++side)
            surface.vertices.push_back(point(row, side));
    // A pole, or a loop that repeats the one before with other normals, would give triangles without area.
    const auto apart = [&](uint32_t a, uint32_t b) {
        constexpr float kRoundingError = 1e-5f;
        return glm::distance(surface.vertices[a].position, surface.vertices[b].position) > kRoundingError;
    };
    const auto addTriangle = [&](uint32_t a, uint32_t b, uint32_t c) {
        if (apart(a, b) && apart(b, c) && apart(c, a))
            surface.indices.insert(surface.indices.end(), {a, b, c});
    };
    for (int row = 0; row < rows; ++row) {
        for (int side = 0; side < sides; ++side) {
            const auto here = uint32_t(row * sides + side);
            const auto next = uint32_t(row * sides + (side + 1) % sides);
            const auto up = uint32_t(sides);
            addTriangle(here, next, next + up);
            addTriangle(here, next + up, here + up);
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

/// A cross-section of a rod: a loop around `centre`, or part of a cap where `lift` (radians) leans it along the rod.
struct Ring {
    glm::vec3 centre;
    glm::vec3 along;
    glm::vec3 across;
    float radius = 0;
    float lift = 0;
};

/// Carries the cross-sections' first axis from point to point without twisting it, and mitres the bends.
std::vector<Ring> ringsThrough(const std::vector<glm::vec3>& points, float first, float last)
{
    // A ring at a bend is tilted half-way, and widened so that the tube keeps its girth; a hairpin does not widen it
    // past this.
    constexpr float kWidestMitre = 2;
    // Once carried round a sharp bend, the axis may lie almost along the rod; it is chosen afresh.
    constexpr float kShortestAcross = 0.5f;
    std::vector<Ring> rings;
    glm::vec3 across(0);
    for (size_t i = 0; i < points.size(); ++i) {
        const glm::vec3 before = glm::normalize(points[std::max<size_t>(i, 1)] - points[std::max<size_t>(i, 1) - 1]);
        const glm::vec3 after = i + 1 < points.size() ? glm::normalize(points[i + 1] - points[i]) : before;
        const glm::vec3 sum = before + after;
        const glm::vec3 along = glm::length(sum) > 0 ? glm::normalize(sum) : after;
        across -= along * glm::dot(across, along);
        if (glm::length(across) < kShortestAcross) {
            const glm::vec3 other = std::abs(along.z) < std::abs(along.x) ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
            across = glm::cross(along, other);
        }
        across = glm::normalize(across);
        const float radius = glm::mix(first, last, float(i) / float(points.size() - 1));
        rings.push_back({points[i], along, across, radius * std::min(1 / glm::dot(along, after), kWidestMitre)});
    }
    return rings;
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

Surface makeBall(glm::vec3 size, float square, glm::vec2 taper, Detail detail)
{
    const int sides = sidesFor((size.x + size.y + size.z) / 3, detail);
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

Surface makeRod(const std::vector<glm::vec3>& points, float first, float last, Detail detail)
{
    const int sides = sidesForTube(2 * std::max(first, last), detail);
    const int capSteps = sides / 4;
    const std::vector<Ring> middle = ringsThrough(points, first, last);

    // One tube through all the points, rounded off at its two ends only.
    std::vector<Ring> rings;
    for (int step = 0; step < capSteps; ++step)
        rings.emplace_back(middle.front()).lift = -kPi / 2 * float(capSteps - step) / float(capSteps);
    rings.insert(rings.end(), middle.begin(), middle.end());
    for (int step = 1; step <= capSteps; ++step)
        rings.emplace_back(middle.back()).lift = kPi / 2 * float(step) / float(capSteps);

    return loft(int(rings.size()) - 1, sides, [&](int row, int side) {
        const Ring& ring = rings[size_t(row)];
        const float angle = 2 * kPi * float(side) / float(sides);
        const glm::vec3 out = ring.across * std::sin(angle) + glm::cross(ring.across, ring.along) * std::cos(angle);
        const glm::vec3 normal = out * std::cos(ring.lift) + ring.along * std::sin(ring.lift);
        return Surface::Vertex{ring.centre + normal * ring.radius, normal};
    });
}

Surface makeCone(float bottomRadius, float topRadius, float height, Detail detail)
{
    const float top = height / 2;
    const glm::vec2 side = glm::normalize(glm::vec2(height, bottomRadius - topRadius));
    return lathe({{{0, -top}, {0, -1}},
                  {{bottomRadius, -top}, {0, -1}},
                  {{bottomRadius, -top}, side},
                  {{topRadius, top}, side},
                  {{topRadius, top}, {0, 1}},
                  {{0, top}, {0, 1}}},
                 sidesFor(2 * std::max(bottomRadius, topRadius), detail));
}

Surface makeRing(float radius, float tubeRadius, Detail detail)
{
    std::vector<ProfilePoint> profile;
    addArc(profile, {radius, 0}, tubeRadius, -kPi, kPi, sidesForTube(2 * tubeRadius, detail));
    return lathe(profile, sidesFor(2 * (radius + tubeRadius), detail));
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

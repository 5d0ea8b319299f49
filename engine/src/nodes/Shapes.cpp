/*
 * Draws flat figures and limits where children show. A ShapeNode turns lines, polygons and
 * rectangles into quads as they are added, and draw only tints and sends them, so the geometry is
 * worked out once and stays until clear. Clips and viewports bracket the visit of their children
 * with paired renderer calls, which have to stay balanced.
 */
#include "engine/Shapes.h"

#include "render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

/// A smooth edge fades out over twice this, in the node's own units.
constexpr float kFeather = 0.5f;
constexpr int kStepsInCorner = 8;

// A unit vector a quarter turn clockwise: (2, 0) gives (0, -1). Along anticlockwise corners it
// points out of the figure.
Vec2 rightOf(Vec2 direction)
{
    return Vec2(direction.y, -direction.x).normalized();
}

Color mix(Color from, Color to, float t)
{
    const auto channel = [t](uint8_t a, uint8_t b) { return uint8_t(std::lround(std::lerp(float(a), float(b), t))); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace

ColorLayer::ColorLayer(Color color)
{
    setColor(color);
    setOpacity(color.a);
}

ColorLayer::ColorLayer(Color color, Size size) : ColorLayer(color)
{
    setSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Transform& transform)
{
    renderer.drawRect(Paint::of(*this), transform, Rect({}, size()), {}, premultiplied(shownColor()));
}

void ShapeNode::addLine(Vec2 from, Vec2 to, float width, Color color)
{
    if (from == to)
        return;
    // At least the feather on either side: a line of width 0.2 gets 0.5, so the inner edge that
    // addSmooth pulls in by 0.5 lands on the middle and not beyond it.
    const Vec2 side = rightOf(to - from) * std::max(width / 2, kFeather);
    const Corner corners[] = {{from + side, color}, {to + side, color}, {to - side, color}, {from - side, color}};
    addSmooth(corners);
}

// The edges stay hard. The fan starts from the first corner, so the corners should form a convex
// figure.
void ShapeNode::addPolygon(std::span<const Vec2> corners, Color fill)
{
    std::vector<Corner> coloured;
    for (const Vec2 corner : corners)
        coloured.push_back({corner, fill});
    addFan(coloured);
}

void ShapeNode::addRect(Rect rect, Color fill)
{
    const Vec2 corners[] = {rect.origin(), {rect.maxX(), rect.y}, {rect.maxX(), rect.maxY()}, {rect.x, rect.maxY()}};
    addPolygon(corners, fill);
}

void ShapeNode::addRoundedRect(Rect rect, float radius, Color top, Color bottom)
{
    if (rect.width <= 0 || rect.height <= 0)
        return;
    // More than half the shorter side would turn inner inside out. A 20 by 10 rectangle with
    // radius 50 gets 5, which leaves inner 10 by 0: a pill.
    radius = std::min(std::max(radius, kFeather), std::min(rect.width, rect.height) / 2);
    const Rect inner(rect.x + radius, rect.y + radius, rect.width - 2 * radius, rect.height - 2 * radius);
    // In the order of the quarters below: the arc from 0 to 90 degrees belongs to the corner with
    // the largest x and y, and the rest follow anticlockwise.
    const Vec2 centres[] = {
        {inner.maxX(), inner.maxY()}, {inner.x, inner.maxY()}, inner.origin(), {inner.maxX(), inner.y}};

    std::vector<Corner> corners;
    for (int quarter = 0; quarter < 4; ++quarter) {
        for (int step = 0; step <= kStepsInCorner; ++step) {
            const float angle = toRadians(90 * (float(quarter) + float(step) / kStepsInCorner));
            const Vec2 point = centres[quarter] + Vec2(std::cos(angle), std::sin(angle)) * radius;
            // The arcs of a pill meet, and an edge of no length has no side.
            const auto isNear = [&](const Corner& other) { return other.position.distanceTo(point) < 0.01f; };
            if (std::ranges::none_of(corners, isNear))
                corners.push_back({point, mix(bottom, top, std::clamp((point.y - rect.y) / rect.height, 0.0f, 1.0f))});
        }
    }
    addSmooth(corners);
}

void ShapeNode::clear()
{
    mQuads.clear();
}

void ShapeNode::addFan(std::span<const Corner> corners)
{
    // Two triangles to a quad. Five corners give 0 1 2 3 and 0 3 4 4, where the repeated corner
    // makes an empty triangle; fewer than three corners give nothing.
    for (size_t i = 1; i + 1 < corners.size(); i += 2)
        mQuads.push_back({corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, corners.size() - 1)]});
}

void ShapeNode::addSmooth(std::span<const Corner> anticlockwise)
{
    const size_t count = anticlockwise.size();
    std::vector<Corner> inner;
    std::vector<Corner> outer;
    for (size_t i = 0; i < count; ++i) {
        const auto [point, color] = anticlockwise[i];
        const Vec2 before = rightOf(point - anticlockwise[(i + count - 1) % count].position);
        const Vec2 after = rightOf(anticlockwise[(i + 1) % count].position - point);
        // Shifts both edges at this corner by the feather. At a right angle the dot product is 0
        // and the shift is 0.5 along each normal; on a straight run it is 1, and the doubled
        // normal is halved again. Below 0 the divisor stays 1, so a sharp corner grows no long
        // spike.
        const Vec2 mitre = (before + after) * (kFeather / std::max(1 + before.dot(after), 1.0f));
        inner.push_back({point - mitre, color});
        outer.push_back({point + mitre, {color.r, color.g, color.b, 0}});
    }
    addFan(inner);
    // The soft rim: one quad for each edge, from full colour inside to alpha 0 outside.
    for (size_t i = 0; i < count; ++i)
        mQuads.push_back({inner[i], outer[i], outer[(i + 1) % count], inner[(i + 1) % count]});
}

void ShapeNode::draw(Renderer& renderer, const Transform& transform)
{
    const Color tint = shownColor();
    if (!renderer.isDrawing() || tint.a == 0)
        return;

    for (const auto& corners : mQuads) {
        Quad quad;
        std::ranges::transform(corners, quad.begin(), [&](const Corner& corner) {
            return Vertex{corner.position, {}, premultiplied(modulated(corner.color, tint))};
        });
        renderer.drawQuads(Paint::of(*this), transform, {&quad, 1});
    }
}

ClipNode::ClipNode(Node* stencil, float alphaThreshold) : mStencil(stencil), mAlphaThreshold(alphaThreshold) {}

void ClipNode::visit(Renderer& renderer, const Transform& parentTransform)
{
    // A clip is no part of a stencil, least of all of its own when that is one of its ancestors.
    if (!isVisible() || !mStencil || renderer.isDrawingStencil())
        return;

    const Transform& transform = drawnTransform(renderer, parentTransform);
    // The stencil is visited under this node's transform, between begin and end. It then holds for
    // the children until popStencil, so the pop has to follow their visit.
    renderer.beginStencil(mAlphaThreshold);
    mStencil->visit(renderer, transform);
    renderer.endStencil();
    drawSubtree(renderer, transform);
    renderer.popStencil();
}

Viewport::Viewport(Size size)
{
    setSize(size);
}

void Viewport::visit(Renderer& renderer, const Transform& parentTransform)
{
    if (!isVisible())
        return;

    const Transform& transform = drawnTransform(renderer, parentTransform);
    renderer.pushScissor(transform, Rect({}, size()));
    drawSubtree(renderer, transform);
    renderer.popScissor();
}

// True for a point outside the viewport, which is brought into the node's own space first.
bool Viewport::clips(Vec2 world) const
{
    return !Rect({}, size()).contains(toLocal(world));
}

} // namespace engine

/*
 * Draws the built-in shapes. Each function traces a path within the box from (0, 0) to `size`, and
 * except for the rays they all end in fillAndStroke, which paints the path and clears it. Round
 * shapes share drawRound, where they are traced in a unit circle. Strokes of a rect and of the
 * round shapes are kept inside the box by drawing the path half a stroke further in. The table at
 * the end ties each name to its function and to the keys this one reads.
 */
#include "picture/Paint.h"
#include "picture/Primitive.h"
#include "picture/SvgPath.h"

#include <algorithm>

namespace painter {
namespace {

constexpr double kTurn = 360;
constexpr double kStrokeWidth = 2;

/// Angles in recipes run clockwise from the top.
double bearing(double degrees)
{
    // Cairo's zero points right and, with y running down, its angles grow clockwise, so 0 becomes
    // -90, straight up.
    return radians(degrees - 90);
}

// Zero without a stroke, even if a width is given, so callers can subtract it unconditionally.
double strokeWidth(const Value& layer)
{
    return layer["stroke"] ? layer["width"].number(kStrokeWidth) : 0;
}

void fillAndStroke(cairo_t* cr, const Value& fill, const Value& layer)
{
    // Measured once for both paints, so gradients of fill and stroke line up. The extents leave
    // out the stroke's width.
    const Bounds bounds = Bounds::ofPath(cr);
    if (fill) {
        setPaint(cr, fill, bounds);
        cairo_fill_preserve(cr);
    }
    if (layer["stroke"]) {
        const auto dashes = layer["dash"].numbers();
        setPaint(cr, layer["stroke"], bounds);
        cairo_set_line_width(cr, strokeWidth(layer));
        // An empty list of dashes gives a solid line.
        cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0);
        cairo_stroke_preserve(cr);
    }
    // The path is not part of what Cairo saves and restores; left in place, it would join the next
    // shape.
    cairo_new_path(cr);
}

/// Runs `trace` where the box, less the half of the stroke that would lie outside it, holds the unit circle.
template <typename Trace>
void drawRound(cairo_t* cr, const Value& fill, const Value& layer, Size size, Trace trace)
{
    if (!fill && !layer["stroke"])
        layer.fail("there is nothing to paint with; a '#' colour needs quotes");
    const double stroke = strokeWidth(layer);
    // Nothing would be left inside the stroke, and the scale below would be zero or negative.
    if (std::min(size.width, size.height) <= stroke)
        return;
    {
        // Only the tracing is scaled. Back in the layer's units, the line keeps an even width in a
        // box that is not square, and the gradient's bounds are in the same units. A box of 100 by
        // 60 with a stroke of 4 gets radii of 48 and 28, and the stroke fills the last 2.
        const Saved saved(cr);
        cairo_translate(cr, size.width / 2, size.height / 2);
        cairo_scale(cr, (size.width - stroke) / 2, (size.height - stroke) / 2);
        trace();
    }
    fillAndStroke(cr, fill, layer);
}

void drawRect(cairo_t* cr, const Value& fill, const Value& layer, Size size)
{
    const double edge = strokeWidth(layer) / 2;
    auto radii = layer["radius"].numbers();
    if (radii.size() <= 1)
        radii.assign(4, radii.empty() ? 0 : radii[0]);
    if (radii.size() != 4)
        layer.fail("a radius is one number, or four clockwise from the top left");
    const Pair corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        // The radius is that of the stroke's outer edge: 10 with a stroke of 4 gives a path radius
        // of 8, set in by 10. It is capped at half the shorter side, so neighbouring corners do
        // not overlap.
        const double radius = std::max(std::min({radii[i], size.width / 2, size.height / 2}) - edge, 0.0);
        const double indent = edge + radius;
        // Corner 0 turns from left to top, and so on clockwise. Cairo joins each arc to the one
        // before with a line, which makes the sides.
        cairo_arc(cr, std::lerp(indent, size.width - indent, corners[i].x),
                  std::lerp(indent, size.height - indent, corners[i].y), radius, bearing(90 * i - 90), bearing(90 * i));
    }
    cairo_close_path(cr);
    fillAndStroke(cr, fill, layer);
}

void drawEllipse(cairo_t* cr, const Value& fill, const Value& layer, Size size)
{
    drawRound(cr, fill, layer, size, [&] {
        cairo_arc(cr, 0, 0, 1, 0, radians(kTurn));
        cairo_close_path(cr);
    });
}

/// Every second corner lies at `waist`; `round` is the share of each side that its corners curve away.
void traceCorners(cairo_t* cr, int count, double waist, double round)
{
    // Index 0 is at the top, and indices past the ends wrap round, so the neighbours of the last
    // corner need no special case.
    const auto corner = [&](int i) {
        const double radius = i % 2 ? waist : 1;
        return Pair{radius * std::cos(bearing(kTurn * i / count)), radius * std::sin(bearing(kTurn * i / count))};
    };
    for (int i = 1; i <= count; ++i) {
        const Pair tip = corner(i);
        const auto toward = [&](int other, double share) {
            return Pair{std::lerp(tip.x, corner(other).x, share), std::lerp(tip.y, corner(other).y, share)};
        };
        // With a round of 0.4 the curve starts and ends a fifth of the way along the two sides. At
        // 1 neighbouring curves meet in mid-side; at 0 the four points fall on the tip and the
        // corner is sharp. The first line_to starts the path, as there is no current point yet.
        const Pair start = toward(i - 1, round / 2);
        const Pair first = toward(i - 1, round / 6);
        const Pair second = toward(i + 1, round / 6);
        const Pair end = toward(i + 1, round / 2);
        cairo_line_to(cr, start.x, start.y);
        cairo_curve_to(cr, first.x, first.y, second.x, second.y, end.x, end.y);
    }
    cairo_close_path(cr);
}

void drawStar(cairo_t* cr, const Value& fill, const Value& layer, Size size)
{
    drawRound(cr, fill, layer, size, [&] {
        // Tips and waists alternate, so 5 points need 10 corners.
        traceCorners(cr, 2 * layer["points"].integer(5), layer["waist"].number(0.52), layer["round"].number(0.4));
    });
}

void drawPolygon(cairo_t* cr, const Value& fill, const Value& layer, Size size)
{
    drawRound(cr, fill, layer, size,
              [&] { traceCorners(cr, layer["points"].integer(6), 1, layer["round"].number(0.3)); });
}

void drawRing(cairo_t* cr, const Value& fill, const Value& layer, Size size)
{
    drawRound(cr, fill, layer, size, [&] {
        const double from = layer["from"].number(0);
        const double to = layer["to"].number(from + kTurn);
        const double hole = layer["hole"].number(0.8);
        // If `to` is less than `from`, Cairo adds a full turn: 270 to 90 is the half over the top.
        cairo_arc(cr, 0, 0, 1, bearing(from), bearing(to));
        // A part of a ring is one outline, with lines between the arcs. A full one is two circles,
        // and the break keeps a seam from joining them. The inner arc runs backwards so that the
        // winding rule leaves the hole empty.
        if (to - from >= kTurn)
            cairo_new_sub_path(cr);
        cairo_arc_negative(cr, 0, 0, hole, bearing(to), bearing(from));
        cairo_close_path(cr);
    });
}

void drawRays(cairo_t* cr, const Value& colour, const Value& layer, Size size)
{
    const int count = layer["count"].integer(12);
    // Half a ray's width in degrees: 12 rays with a duty of 0.5 get 7.5 to each side, so each
    // fills 15 of its 30.
    const double half = layer["duty"].number(0.5) * kTurn / count / 2;
    cairo_translate(cr, size.width / 2, size.height / 2);
    cairo_scale(cr, size.width / 2, size.height / 2);
    for (int i = 0; i < count; ++i) {
        cairo_move_to(cr, 0, 0);
        cairo_arc(cr, 0, 0, 1, bearing(kTurn * i / count - half), bearing(kTurn * i / count + half));
    }
    const Colour core = Colour::read(colour);
    cairo_pattern_t* fade = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    // The pairs are position and opacity. The source is set while the context is still scaled, so
    // the fade ends at the edge of the box.
    for (const auto& [position, opacity] : {Pair{0.15, 1}, Pair{0.6, 0.4}, Pair{1, 0}})
        cairo_pattern_add_color_stop_rgba(fade, position, core.red, core.green, core.blue, core.alpha * opacity);
    cairo_set_source(cr, fade);
    cairo_pattern_destroy(fade);
    cairo_fill(cr);
}

// The first key holds the outline here, so the fill has a key of its own. The size goes unused:
// coordinates are in the box's units, which `view` can set.
void drawPath(cairo_t* cr, const Value& path, const Value& layer, Size)
{
    if (!layer["fill"] && !layer["stroke"])
        layer.fail("a path needs a fill or a stroke");
    traceSvgPath(cr, path);
    fillAndStroke(cr, layer["fill"], layer);
}

} // namespace

const Primitives& shapePrimitives()
{
    // Built on the first call and kept, so pointers to its entries stay valid. A new key that a
    // function reads has to be added to its list, or the layer is refused.
    static const Primitives primitives = {
        {"rect", {{"stroke", "width", "dash", "radius"}, drawRect}},
        {"ellipse", {{"stroke", "width", "dash"}, drawEllipse}},
        {"star", {{"stroke", "width", "dash", "points", "waist", "round"}, drawStar}},
        {"polygon", {{"stroke", "width", "dash", "points", "round"}, drawPolygon}},
        {"ring", {{"stroke", "width", "dash", "hole", "from", "to"}, drawRing}},
        {"rays", {{"count", "duty"}, drawRays}},
        {"path", {{"stroke", "width", "dash", "fill"}, drawPath}},
    };
    return primitives;
}

} // namespace painter

/*
 * Turns a paint value from a recipe into the Cairo source for the next fill or stroke. setPaint
 * picks the kind of paint; a gradient goes on through setLinear or setRadial, which lay it out in
 * the unit square, to setGradient, which stretches it over the caller's bounds. Bounds::ofPath
 * measures the context's current path, so it has to run before that path is cleared.
 */
#include "picture/Paint.h"

#include <numbers>

namespace painter {
namespace {

struct Stop {
    Colour colour;
    double position;
};
using Stops = std::vector<Stop>;

/// Each is a colour, spread evenly, or [colour, position].
Stops readStops(const Value& list)
{
    const auto items = lookUpPaint(list).items();
    Stops stops;
    for (const Value& item : items) {
        const auto parts = item.items();
        if (parts.empty() || parts.size() > 2)
            item.fail("a stop is a colour or [colour, position]; a '#' needs quotes");
        // Three stops without positions land at 0, 0.5 and 1. The max keeps a single stop from
        // dividing by zero and puts it at 0.
        const double even = static_cast<double>(stops.size()) / std::max<size_t>(items.size() - 1, 1);
        stops.push_back({Colour::read(parts[0]), parts.size() == 2 ? parts[1].number() : even});
    }
    return stops;
}

/// Takes over a pattern laid out in the unit square.
void setGradient(cairo_t* cr, cairo_pattern_t* pattern, const Stops& stops, const Bounds& bounds)
{
    constexpr double kThinnest = 0.01;
    for (const auto& [colour, position] : stops)
        cairo_pattern_add_color_stop_rgba(pattern, position, colour.red, colour.green, colour.blue, colour.alpha);
    cairo_matrix_t matrix;
    // A pattern's matrix leads from user space back to the pattern: with left 20 and width 100, x
    // = 70 becomes 0.5. A straight horizontal or vertical path has no height or width, so the
    // floor keeps the division finite.
    cairo_matrix_init_scale(&matrix, 1 / std::max(bounds.width(), kThinnest), 1 / std::max(bounds.height(), kThinnest));
    cairo_matrix_translate(&matrix, -bounds.left, -bounds.top);
    cairo_pattern_set_matrix(pattern, &matrix);
    cairo_set_source(cr, pattern);
    // The context holds its own reference by now.
    cairo_pattern_destroy(pattern);
}

void setLinear(cairo_t* cr, const Stops& stops, double degrees, const Bounds& bounds)
{
    // The cosine of 90 degrees comes out near 6e-17; rounding makes it a true 0, so the axis is
    // exactly vertical.
    const auto snapped = [](double part) { return std::round(part * 1e6) / 1e6; };
    const double x = snapped(std::cos(radians(degrees)));
    const double y = snapped(std::sin(radians(degrees)));
    // Half the square's extent along the direction, so the outer stops meet its corners: 90
    // degrees runs from (0.5, 0) to (0.5, 1), 45 from (0, 0) to (1, 1).
    const double half = (std::abs(x) + std::abs(y)) / 2;
    setGradient(cr, cairo_pattern_create_linear(0.5 - x * half, 0.5 - y * half, 0.5 + x * half, 0.5 + y * half), stops,
                bounds);
}

// Centre and radius are shares of the bounds, so the circle becomes an ellipse where these are not
// square.
void setRadial(cairo_t* cr, const Stops& stops, Pair centre, double radius, const Bounds& bounds)
{
    setGradient(cr, cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), stops, bounds);
}

} // namespace

Pair Pair::read(const Value& value, Pair fallback)
{
    if (!value)
        return fallback;
    const auto numbers = value.numbers();
    if (numbers.empty() || numbers.size() > 2)
        value.fail("expected a number or [x, y]");
    return {numbers.front(), numbers.back()};
}

Bounds Bounds::ofPath(cairo_t* cr)
{
    Bounds bounds;
    cairo_path_extents(cr, &bounds.left, &bounds.top, &bounds.right, &bounds.bottom);
    return bounds;
}

void setPaint(cairo_t* cr, const Value& value, const Bounds& bounds)
{
    constexpr double kDownward = 90;
    const Value paint = lookUpPaint(value);
    if (paint.isList())
        return setLinear(cr, readStops(paint), kDownward, bounds);
    if (!paint.isMap())
        return setColour(cr, Colour::read(paint));

    paint.allowKeys({"linear", "angle", "radial", "at", "radius", "candy", "ball"});
    const double angle = paint["angle"].number(kDownward);
    // The first of candy, ball and radial that is set wins; linear is required only when none is.
    // The angle matters to candy and linear alone.
    if (paint["candy"]) {
        const Colour colour = Colour::read(paint["candy"]);
        setLinear(cr, {{colour.shaded(0.3), 0}, {colour, 0.5}, {colour.shaded(-0.2), 1}}, angle, bounds);
    } else if (paint["ball"]) {
        const Colour colour = Colour::read(paint["ball"]);
        setRadial(cr, {{colour.shaded(0.6), 0}, {colour, 0.5}, {colour.shaded(-0.4), 1}}, {0.38, 0.3}, 0.78, bounds);
    } else if (paint["radial"]) {
        setRadial(cr, readStops(paint["radial"]), Pair::read(paint["at"], {0.5, 0.5}), paint["radius"].number(0.5),
                  bounds);
    } else {
        setLinear(cr, readStops(paint.required("linear")), angle, bounds);
    }
}

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

} // namespace painter

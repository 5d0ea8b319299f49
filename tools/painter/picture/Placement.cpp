/*
 * Works out where a layer's copies go and moves the context into the layer's box. copiesOf gives
 * each copy a transform in the parent's coordinates; the caller applies that first and then calls
 * enterBox, which adds the layer's own position, rotation, scale and view. So `around` and
 * `mirror` turn about the parent's centre, while `rotate` and `scale` act about the layer's pivot.
 */
#include "picture/Placement.h"

#include "picture/Paint.h"
#include "recipe/Expression.h"

namespace painter {
namespace {

// A key that is read below has to be listed here too, or the painter's key check refuses it.
constexpr std::string_view kKeys[] = {"size",  "at",    "up",   "polar",  "move",    "box",  "inset", "rotate",
                                      "scale", "pivot", "view", "around", "scatter", "seed", "mirror"};

// In the parent's coordinates. The size can turn negative through insets; enterBox treats that as
// nothing to see.
struct Box {
    Pair centre;
    Pair size;
};

// Cairo applies the last call first: the centre moves to the origin, is scaled and turned, and
// moves back. With 0 degrees and a scale of 1 this is the identity.
cairo_matrix_t aboutCentre(Size parent, double degrees, Pair scale)
{
    cairo_matrix_t matrix;
    cairo_matrix_init_translate(&matrix, parent.width / 2, parent.height / 2);
    cairo_matrix_rotate(&matrix, radians(degrees));
    cairo_matrix_scale(&matrix, scale.x, scale.y);
    cairo_matrix_translate(&matrix, -parent.width / 2, -parent.height / 2);
    return matrix;
}

Copy scattered(int i, double seed, Size parent)
{
    // Eight indices are set aside per copy, so the draws of two copies do not overlap: 0 and 1 are
    // the jitter, 2 to 4 the variables. The negative indices below are the common starting point.
    const auto chance = [&](int which) { return noise(i * 8 + which, seed); };
    Copy copy{{{"i", Value(i)}, {"r1", Value(chance(2))}, {"r2", Value(chance(3))}, {"r3", Value(chance(4))}}};
    // Steps by the plastic number cover the box evenly, where pure chance leaves clumps; the jitter hides the lattice.
    constexpr double kSteps[] = {0.7548776662, 0.5698402910};
    constexpr double kJitter = 0.12;
    const auto along = [&](int axis) {
        // The wrapped sum becomes a shift from the layer's own place: 1.7 wraps to 0.7 and moves
        // the copy by 0.2 of the parent's side.
        return std::fmod(noise(-1 - axis, seed) + i * kSteps[axis] + chance(axis) * kJitter, 1) - 0.5;
    };
    cairo_matrix_init_translate(&copy.transform, along(0) * parent.width, along(1) * parent.height);
    return copy;
}

/// One number, [across, down] or [left, top, right, bottom].
Bounds insetOf(const Value& inset)
{
    if (const auto sides = inset.numbers(); sides.size() == 4)
        return {sides[0], sides[1], sides[2], sides[3]};
    const Pair both = Pair::read(inset);
    return {both.x, both.y, both.x, both.y};
}

Box boxOf(const Value& layer, Size parent)
{
    // Both start as the whole parent. `box` replaces them, `up` then replaces the centre, and
    // polar, move and inset add to the result.
    Box box{Pair::read(layer["at"], {parent.width / 2, parent.height / 2}),
            Pair::read(layer["size"], {parent.width, parent.height})};
    if (layer["box"]) {
        const auto given = layer["box"].numbers();
        if (given.size() != 4)
            layer["box"].fail("expected [left, top, width, height]");
        // [10, 20, 100, 40] has its centre at (60, 40).
        box = {{given[0] + given[2] / 2, given[1] + given[3] / 2}, {given[2], given[3]}};
    }
    if (layer["up"]) {
        const Pair up = Pair::read(layer["up"]);
        // Measured from the bottom: in a parent 100 high, 10 up is y = 90.
        box.centre = {up.x, parent.height - up.y};
    }
    const auto [distance, degrees] = Pair::read(layer["polar"]);
    const Pair move = Pair::read(layer["move"]);
    const Bounds inset = insetOf(layer["inset"]);
    // Polar angles run clockwise from the top, so [10, 90] moves 10 to the right. An inset on the
    // left alone moves the centre by half of it, which leaves the right edge in place.
    box.centre.x += move.x + distance * std::sin(radians(degrees)) + (inset.left - inset.right) / 2;
    box.centre.y += move.y - distance * std::cos(radians(degrees)) + (inset.top - inset.bottom) / 2;
    box.size = {box.size.x - inset.left - inset.right, box.size.y - inset.top - inset.bottom};
    return box;
}

} // namespace

std::span<const std::string_view> placementKeys()
{
    return kKeys;
}

std::vector<Copy> copiesOf(const Value& layer, Size parent)
{
    std::vector<Copy> copies;
    if (layer["around"]) {
        // Four copies stand at 0, 90, 180 and 270 degrees. A count of zero gives no copies and
        // never reaches the division.
        for (int i = 0, count = layer["around"].integer(); i < count; ++i)
            copies.push_back({{{"i", Value(i)}}, aboutCentre(parent, 360.0 * i / count, {1, 1})});
    } else if (layer["scatter"]) {
        for (int i = 0, count = layer["scatter"].integer(); i < count; ++i)
            copies.push_back(scattered(i, layer["seed"].number(0), parent));
    } else {
        copies.push_back({{}, aboutCentre(parent, 0, {1, 1})});
    }

    const auto reflect = [&](Pair scale) {
        const cairo_matrix_t mirror = aboutCentre(parent, 0, scale);
        // Walks over a duplicate, since push_back may move the elements of the original.
        for (Copy copy : std::vector(copies)) {
            // Cairo applies the left matrix first, so the copy is placed and then mirrored across
            // the parent. It keeps its variables.
            cairo_matrix_multiply(&copy.transform, &copy.transform, &mirror);
            copies.push_back(copy);
        }
    };
    enum Axes { None, X = 1, Y = 2 };
    // The index of the choice doubles as a set of bits, so the order of the names matters: xy is
    // 3, both X and Y, and turns one copy into four.
    const size_t axes = layer["mirror"] ? layer["mirror"].choice({"none", "x", "y", "xy"}) : size_t{None};
    if (axes & X)
        reflect({-1, 1});
    if (axes & Y)
        reflect({1, -1});
    return copies;
}

Size enterBox(cairo_t* cr, const Value& layer, Size parent)
{
    constexpr double kTiny = 1e-3;
    const auto [centre, size] = boxOf(layer, parent);
    const Pair scale = Pair::read(layer["scale"], {1, 1});
    // A scale of zero would also put the Cairo context into a lasting error, as its matrix has no
    // inverse.
    if (std::min({size.x, size.y, std::abs(scale.x), std::abs(scale.y)}) < kTiny)
        return {};

    const Pair pivot = Pair::read(layer["pivot"], centre);
    cairo_translate(cr, pivot.x, pivot.y);
    cairo_rotate(cr, radians(layer["rotate"].number(0)));
    cairo_scale(cr, scale.x, scale.y);
    // The pivot stays where it is while the box turns and scales about it; the origin is now the
    // box's centre.
    cairo_translate(cr, centre.x - pivot.x, centre.y - pivot.y);

    const Pair view = Pair::read(layer["view"], size);
    if (std::min(view.x, view.y) < kTiny)
        layer["view"].fail("a view needs a size");
    // One factor for both axes keeps proportions: a view of [50, 50] in a box of 200 by 100 is
    // scaled by 2 and centred. The content then sees 50 by 50 as its size.
    const double fit = std::min(size.x / view.x, size.y / view.y);
    cairo_scale(cr, fit, fit);
    cairo_translate(cr, -view.x / 2, -view.y / 2);
    return {view.x, view.y};
}

} // namespace painter

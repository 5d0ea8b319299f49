/// Colours and gradients as Cairo sources.
#pragma once

#include "picture/Image.h"

namespace painter {

/// Two numbers, or one that stands for both.
struct Pair {
    double x = 0;
    double y = 0;

    static Pair read(const Value& value, Pair fallback = {0, 0});
};

struct Bounds {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static Bounds ofPath(cairo_t* cr);
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

/// `paint` is a colour, a list of stops from top to bottom, or a map: `linear` with an `angle`, `radial` with `at` and
/// `radius`, or `candy` or `ball` of one colour. A gradient is stretched over `bounds`.
void setPaint(cairo_t* cr, const Value& paint, const Bounds& bounds);

double radians(double degrees);

} // namespace painter

/// Colours as recipes write them: a palette name, '#rrggbb' or '#rrggbbaa', or hue(DEGREES), followed by any of
/// +N (lighter), -N (darker) and @N (opacity), where N is a percentage: digits or an expression in brackets.
#pragma once

#include "recipe/Value.h"

namespace painter {

struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    static Colour read(const Value& value);
    static Colour read(const Value& value, Colour fallback) { return value ? read(value) : fallback; }

    /// Toward white for an amount up to 1, toward black down to -1, staying vivid on the way.
    Colour shaded(double amount) const;
    Colour faded(double opacity) const { return {red, green, blue, alpha * opacity}; }
};

/// What a bare name or list item stands for, which may be a whole gradient; any other value as it is.
Value lookUpPaint(const Value& value);

constexpr Colour kWhite{1, 1, 1};
constexpr Colour kBlack{0, 0, 0};

} // namespace painter

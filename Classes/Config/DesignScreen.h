/// The design area that every screen is laid out in, and the points that layouts are measured from.
#pragma once

#include "engine/Geometry.h"

inline constexpr float kDesignHeight = 750;
inline constexpr float kMinDesignWidth = 1334;
inline constexpr float kMaxDesignWidth = 1625;

/// The design width for a screen of this many pixels: it follows the screen's shape between the two limits.
float designWidth(engine::Size frame);

/// How far right a layout of the base design moves to stand in the middle of the screen: 0 on the narrowest.
float middleShift();

namespace ccex {

/// The size is set once at launch, so do not call these from the initialiser of a static table.
class P {
public:
    using Vec2 = engine::Vec2;

    static void resetScreen(float width, float height, float fullWidth, float fullHeight);

    static float width() { return mSize.width; }
    static float height() { return mSize.height; }
    static float full_width() { return mFullSize.width; }
    static float full_height() { return mFullSize.height; }
    static float edge_x() { return mEdge.x; }
    static float edge_y() { return mEdge.y; }

    /// Each gives that point of the design area plus the offset.
    static Vec2 middle(Vec2 offset) { return mSize.centre() + offset; }
    static Vec2 middle(float x = 0, float y = 0) { return middle({x, y}); }
    static Vec2 bottom_left(float x = 0, float y = 0) { return {x, y}; }
    static Vec2 top_left(float x = 0, float y = 0) { return {x, height() + y}; }
    static Vec2 bottom_right(float x = 0, float y = 0) { return {width() + x, y}; }
    static Vec2 top_right(float x = 0, float y = 0) { return {width() + x, height() + y}; }
    static Vec2 middle_left(float x = 0, float y = 0) { return {x, height() / 2 + y}; }
    static Vec2 middle_right(float x = 0, float y = 0) { return {width() + x, height() / 2 + y}; }
    static Vec2 middle_top(float x = 0, float y = 0) { return {width() / 2 + x, height() + y}; }
    static Vec2 middle_bottom(float x = 0, float y = 0) { return {width() / 2 + x, y}; }

private:
    static inline engine::Size mSize{1024, 768};
    static inline engine::Size mFullSize;
    static inline Vec2 mEdge;
};

} // namespace ccex

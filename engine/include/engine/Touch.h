/// The pointer, as nodes hear of it.
#pragma once

#include "engine/Geometry.h"

#include <functional>

namespace engine {

/// All three points are in design units on the screen.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

/// Hears every press, wherever it falls and also while its node is hidden, unless a node drawn later swallows it.
struct TouchListener {
    /// Keeps the touches that `began` claims from the nodes beneath. May be changed at any time.
    bool swallows = false;
    /// Returns true to claim the touch and hear the rest of it.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
};

} // namespace engine

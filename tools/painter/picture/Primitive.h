/// The kinds of layer that the painter itself knows; all others are templates made of them.
#pragma once

#include "picture/Image.h"

#include <map>

namespace painter {

struct Primitive {
    /// The keys it takes besides those of every layer.
    std::vector<std::string_view> keys;
    /// Draws into the box from (0, 0) to `size`. `main` is the value of the layer's first key.
    void (*draw)(cairo_t* cr, const Value& main, const Value& layer, Size size);
};

using Primitives = std::map<std::string_view, Primitive>;

/// rect, ellipse, star, polygon, ring, rays and path.
const Primitives& shapePrimitives();
/// text, page and emoji.
const Primitives& letteringPrimitives();

} // namespace painter

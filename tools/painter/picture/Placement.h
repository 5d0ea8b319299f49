/// Where a layer goes inside its parent's box, and how often.
#pragma once

#include "picture/Image.h"

#include <span>

namespace painter {

/// The keys of a layer that the functions below read.
std::span<const std::string_view> placementKeys();

struct Copy {
    Bindings variables;
    /// In the parent's coordinates.
    cairo_matrix_t transform;
};

/// The copies that `around`, `scatter` and `mirror` ask for; one plain copy without them.
std::vector<Copy> copiesOf(const Value& layer, Size parent);

/// Moves the context's origin to the top left of the layer's box, and returns the size of that box. The size is empty
/// when there is nothing to see.
Size enterBox(cairo_t* cr, const Value& layer, Size parent);

} // namespace painter

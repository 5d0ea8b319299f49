/// What any layer can have done to its pixels once it is drawn.
#pragma once

#include "picture/Image.h"

#include <span>

namespace painter {

/// The keys of a layer that ask for an effect.
std::span<const std::string_view> effectKeys();

/// Lays `drawn`, which holds the layer alone and is as large as the context's surface, on that surface with the
/// layer's effects. Their sizes follow the context's scale; the light always comes from the top of the picture.
void compose(cairo_t* cr, const Image& drawn, const Value& layer);

} // namespace painter

/// Outlines in SVG's path notation, without its arcs: M L H V C S Q T Z, and their relative forms in lower case.
#pragma once

#include "picture/Image.h"

namespace painter {

/// Adds the outline to the context's path.
void traceSvgPath(cairo_t* cr, const Value& path);

} // namespace painter

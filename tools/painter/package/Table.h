/// Data tables made from the same recipe rows as the pictures they describe, so that the two cannot disagree.
#pragma once

#include "recipe/RecipeFile.h"

namespace painter {

/// A comma-separated table: the `header` cells, then one line for each member of `rows` (written like a `for`),
/// whose `cells` are read with that member's variables. A cell with a comma or a quote is quoted.
std::string makeTable(const Asset& asset);

} // namespace painter

/// Chooses, by the extension of an asset's name, who makes it.
#pragma once

#include "recipe/RecipeFile.h"

namespace painter {

/// The bytes of the asset's file. A bad recipe throws a RecipeError.
std::string make(const Asset& asset);

} // namespace painter

/// Particle recipes, written out as the XML property lists that the engine reads.
#pragma once

#include "recipe/RecipeFile.h"

namespace painter {

std::string makeParticleFile(const Asset& asset);

} // namespace painter

/// Sound recipes: layers of notes, drums, sweeps and noise, mixed into one file.
#pragma once

#include "recipe/RecipeFile.h"

namespace painter {

/// The mastered samples.
std::vector<float> synthesise(const Value& recipe);

std::string makeSound(const Asset& asset);

} // namespace painter

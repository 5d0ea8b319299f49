/// Model recipes: joints that carry coloured shapes, and the motions of one clip.
#pragma once

#include "models/Figure.h"
#include "recipe/RecipeFile.h"

namespace painter {

Figure readFigure(const Value& recipe);

std::string makeModel(const Asset& asset);

} // namespace painter

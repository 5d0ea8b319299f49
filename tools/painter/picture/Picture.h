/// Paints a picture's recipe: its frames, their layers, and the templates that these call. assets/README.md is the
/// reference of the notation.
#pragma once

#include "picture/Image.h"
#include "recipe/RecipeFile.h"

namespace painter {

Image paintPicture(const Asset& asset);

std::string makePng(const Asset& asset);
std::string makeJpeg(const Asset& asset);

} // namespace painter

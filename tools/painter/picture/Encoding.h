/// Images as the bytes of a file.
#pragma once

#include "picture/Image.h"

namespace painter {

std::string encodePng(const Image& image);
/// What is transparent turns black.
std::string encodeJpeg(const Image& image);

} // namespace painter

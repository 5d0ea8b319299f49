/// Images as the bytes of a file.
#pragma once

#include "picture/Image.h"

#include <string_view>
#include <vector>

namespace painter {

/// Rows of straight, not premultiplied, RGBA from the top.
struct RgbaPixels {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> bytes;
};

std::string encodePng(const Image& image);
std::string encodePng(const RgbaPixels& pixels);
/// Throws when the bytes are no PNG.
RgbaPixels decodePng(std::string_view bytes);
/// What is transparent turns black.
std::string encodeJpeg(const Image& image);

} // namespace painter

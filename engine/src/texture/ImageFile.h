/// The two image formats, PNG and JPEG.
#pragma once

#include "engine/Geometry.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::image {

/// Walks the file's structure without decoding it. Nothing for another format, a file cut short or an absurd size.
std::optional<Size> measure(std::string_view bytes);

/// Rows from the top, not premultiplied. Empty unless the picture decodes to the size given.
std::vector<Color> decode(std::string_view bytes, Size size);

bool writePng(const std::string& path, int width, std::span<const Color> rowsFromTop);

} // namespace engine::image

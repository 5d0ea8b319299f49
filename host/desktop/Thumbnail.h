/// Makes an avatar-sized picture of any image file.
#pragma once

#include <string>

namespace desktop {

/// Scales the middle of the source to fill width x height pixels and writes it as a JPEG. False when the source is
/// not a picture or the result cannot be written.
bool writeThumbnail(const std::string& source, const std::string& destination, int width, int height);

} // namespace desktop

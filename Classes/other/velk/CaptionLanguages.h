/// The languages that the captions painted into pictures are written in.
#pragma once

#include <string_view>

namespace velk {

/// The plain pictures are captioned in the first. A picture whose captions differ in another language has a twin of
/// the same name in a sub folder, named after that language, of its own folder.
inline constexpr std::string_view kCaptionLanguages[] = {"en", "zh"};
inline constexpr std::string_view kPlainCaptions = kCaptionLanguages[0];
inline constexpr std::string_view kChineseCaptions = kCaptionLanguages[1];

} // namespace velk

/// A text's characters as a reader sees them, each perhaps several code points: a letter with its accents, an emoji
/// with its skin tone or a family of them joined, a flag. Cutting and measuring go by these, so that neither leaves
/// an emoji in pieces nor counts the parts of one.
#pragma once

#include <string_view>
#include <vector>

namespace PlayerText {

/// Where each character ends, in code points, in order; the last is the text's length.
std::vector<size_t> characterEnds(std::u32string_view text);

} // namespace PlayerText

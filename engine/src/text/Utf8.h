/// UTF-8, one code point at a time, for the text layout and the Java bridge.
#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Takes one code point off the front of a text that is not empty. An ill-formed sequence gives one replacement
/// character for as much of it as could begin a character, or for its one byte, as Unicode recommends.
char32_t take(std::string_view& text);

/// The bytes of the longest start of valid UTF-8 that holds at most `most` code points and ends between two
/// characters as a reader sees them, so that no emoji is cut in pieces, and does not end on a joiner.
size_t wholeCharacters(std::string_view text, size_t most);

/// Appends a valid code point.
void append(std::string& text, char32_t point);

} // namespace engine::utf8

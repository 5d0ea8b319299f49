/// The rule of a nickname's length, which the client checks before it asks for a change and the server when it is
/// asked: a character beyond ASCII takes the room of two. Characters are counted as a reader sees them, so that an
/// emoji of several code points, or a letter written with its accent apart, takes the room of one such character.
#pragma once

#include <string_view>

namespace Nickname {

inline constexpr int kMostWidth = 12;
/// The highest code point that takes the room of one character.
inline constexpr char32_t kLastNarrow = 128;

int width(std::string_view utf8);

} // namespace Nickname

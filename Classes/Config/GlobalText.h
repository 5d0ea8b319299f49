/// Checks of names and passwords, and splitting and joining of texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Global {

/// 6 to 18 ASCII letters and digits.
bool IsValidUserName(std::string_view name);
bool IsValidPassword(std::string_view password);

/// True when the name holds no banned word. It lower-cases the caller's string, whatever the result.
bool IsValidNickName(std::string& name);

bool StringContain(std::string_view text, std::string_view part);

/// Keeps empty pieces, so there is always one more piece than there are separators.
std::vector<std::string> SplitString(std::string_view text, std::string_view separator);

/// Splits at line feeds.
std::vector<std::string> unpack(std::string_view text);
/// The lines that end in a line feed; what follows the last one is dropped.
std::vector<std::string> endedLines(std::string_view text);
/// Joins with line feeds. Leading empty lines leave no trace.
std::string pack(const std::vector<std::string>& lines);

} // namespace Global

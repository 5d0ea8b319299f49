/// Whole files in and out; both throw when they cannot.
#pragma once

#include <filesystem>
#include <string>

namespace painter {

std::string readFile(const std::filesystem::path& file);

/// Makes the folder if need be. A file that already holds these bytes is left untouched.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

bool isPictureName(const std::filesystem::path& file);

} // namespace painter

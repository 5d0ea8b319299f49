/// Checks the text files of all areas and joins them into the table that the client loads.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace painter {

/// Each line of a file is "key,Chinese,English", empty, or a comment that starts with '#'. Throws a RecipeError on a
/// key given twice, a wrong number of columns, conversions that differ from the key's suffix, and a rich text that is
/// not JSON.
std::string joinTexts(const std::vector<std::filesystem::path>& files);

} // namespace painter

/// An area's pictures side by side with their names and sizes, painted straight from the recipes, to look at.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace painter {

struct ContactSheet {
    /// The start of the names of recipe files in the art folder, or the path of one.
    std::string area;
    /// A regular expression that is searched in each picture's name.
    std::string only;
    double zoom = 1;
    /// The language of the captions that are given per language; empty for the plain pictures'.
    std::string language;

    /// Writes as many pages as it takes ("out.png", "out-2.png", ...) and returns their paths.
    std::vector<std::filesystem::path> write(const std::filesystem::path& sources,
                                             const std::filesystem::path& output) const;
};

} // namespace painter

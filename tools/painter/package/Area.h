/// The build step of one recipe file: its assets, not yet scrambled, in a folder of their own.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace painter {

struct MadeAsset {
    std::string folder;
    std::string name;
    /// File and line of its recipe.
    std::string place;
};

/// Replaces the contents of `area` with the file's assets, the pages that its pictures are packed onto with their
/// listing (see AreaAtlases.h), the list of all made files ("manifest") and a dependency file for the build
/// ("manifest.d").
void makeArea(const std::filesystem::path& recipeFile, const std::filesystem::path& area);

std::vector<MadeAsset> readManifest(const std::filesystem::path& area);

} // namespace painter

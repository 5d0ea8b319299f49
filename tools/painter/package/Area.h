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

/// The lines "FOLDER NAME TEXT" of an area's pictures that draw words in Latin letters that are not given per
/// language, and so read the same in every language's twin. A line break in the text is written "\n".
inline constexpr const char* kUntranslated = "untranslated";

/// Replaces the contents of `area` with the file's assets, the pages that its pictures are packed onto with their
/// listing (see AreaAtlases.h), the list of all made files ("manifest"), the list of untranslated lettering
/// (`kUntranslated`) and a dependency file for the build ("manifest.d"). A picture that reads any text given per
/// language is painted again in each other language, into `captionFolder` of its folder.
void makeArea(const std::filesystem::path& recipeFile, const std::filesystem::path& area);

std::vector<MadeAsset> readManifest(const std::filesystem::path& area);

} // namespace painter

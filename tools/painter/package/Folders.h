/// The folders of the packaged assets, which are the client's search paths.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace painter {

std::span<const std::string_view> packagedFolders();

/// Those of them that could be downloaded instead, and so have an index.
std::span<const std::string_view> resourceGroups();

/// Where the twins of a packaged folder's pictures lie, captioned in another language.
std::string captionFolder(std::string_view folder, std::string_view language);
/// The packaged folder that a folder of the package is, or lies in.
std::string_view packagedFolderOf(std::string_view folder);

} // namespace painter

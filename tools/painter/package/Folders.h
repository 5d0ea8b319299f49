/// The folders of the packaged assets, which are the client's search paths.
#pragma once

#include <span>
#include <string_view>

namespace painter {

std::span<const std::string_view> packagedFolders();

/// Those of them that could be downloaded instead, and so have an index.
std::span<const std::string_view> resourceGroups();

} // namespace painter

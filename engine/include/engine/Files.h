/// Finding and reading packaged and downloaded files. Thread-safe; a miss is never remembered.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::files {

/// The host sets both before launch. Each reads back with a closing "/".
void setAssetsFolder(const std::string& folder);
std::string assetsFolder();
/// The one place that the program writes to. Created if need be.
void setDocumentFolder(const std::string& folder);
std::string documentFolder();

/// A name is looked for in the search paths, first to last, and then in the assets folder itself. A search path that
/// is not absolute lies in the assets folder; one that is already listed is not added again.
void addSearchPath(const std::string& folder, bool front = false);
void setSearchPaths(std::vector<std::string> folders);
std::vector<std::string> searchPaths();

/// The full path of a regular file; an absolute name is taken as it is.
std::optional<std::string> find(const std::string& name);
/// The first of the folders that names are looked for in, in that order, that `holds` accepts. Each is a full path
/// with a closing "/".
std::optional<std::string> findFolder(const std::function<bool(const std::string& folder)>& holds);
bool exists(const std::string& name);
std::optional<std::string> read(const std::string& name);

} // namespace engine::files

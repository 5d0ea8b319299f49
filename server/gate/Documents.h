/// The files of assets/gate, which the gate serves and from which the server also learns what the clients are told.
#pragma once

#include <filesystem>
#include <string>

namespace server {

/// The whole file, or an empty text when it cannot be read.
std::string readFile(const std::filesystem::path& path);
/// A file of the gate's folder in the assets.
std::string readGateDocument(const std::filesystem::path& assetsFolder, const std::string& name);

} // namespace server

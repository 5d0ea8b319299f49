#include "engine/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace engine::files {
namespace {

std::mutex gMutex;
std::string gAssets;
std::string gDocuments;
std::vector<std::string> gSearchPaths;

std::string withSlash(std::string folder)
{
    if (!folder.empty() && !folder.ends_with('/'))
        folder += '/';
    return folder;
}

std::string absoluteFolder(const std::string& folder)
{
    std::error_code ignored;
    return withSlash(std::filesystem::absolute(folder, ignored).string());
}

std::vector<std::string> candidates(const std::string& name)
{
    if (name.starts_with('/'))
        return {name};

    const std::lock_guard lock(gMutex);
    std::vector<std::string> paths;
    for (const std::string& folder : gSearchPaths)
        paths.push_back((folder.starts_with('/') ? folder : gAssets + folder) + name);
    paths.push_back(gAssets + name);
    return paths;
}

} // namespace

void setAssetsFolder(const std::string& folder)
{
    const std::lock_guard lock(gMutex);
    gAssets = absoluteFolder(folder);
}

std::string assetsFolder()
{
    const std::lock_guard lock(gMutex);
    return gAssets;
}

void setDocumentFolder(const std::string& folder)
{
    // A folder that cannot be made shows when a write fails, where the caller has a way to go on.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::lock_guard lock(gMutex);
    gDocuments = absoluteFolder(folder);
}

std::string documentFolder()
{
    const std::lock_guard lock(gMutex);
    return gDocuments;
}

void addSearchPath(const std::string& folder, bool front)
{
    const std::string path = withSlash(folder);
    const std::lock_guard lock(gMutex);
    if (std::ranges::find(gSearchPaths, path) == gSearchPaths.end())
        gSearchPaths.insert(front ? gSearchPaths.begin() : gSearchPaths.end(), path);
}

void setSearchPaths(std::vector<std::string> folders)
{
    std::ranges::transform(folders, folders.begin(), withSlash);
    const std::lock_guard lock(gMutex);
    gSearchPaths = std::move(folders);
}

std::vector<std::string> searchPaths()
{
    const std::lock_guard lock(gMutex);
    return gSearchPaths;
}

std::optional<std::string> find(const std::string& name)
{
    for (std::string& path : candidates(name)) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(path, ignored))
            return std::move(path);
    }
    return std::nullopt;
}

bool exists(const std::string& name)
{
    return find(name).has_value();
}

std::optional<std::string> read(const std::string& name)
{
    const auto path = find(name);
    if (!path)
        return std::nullopt;

    std::ifstream file(*path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (size < 0)
        return std::nullopt;
    std::string bytes(size_t(size), '\0');
    if (!file.seekg(0).read(bytes.data(), size))
        return std::nullopt;
    return bytes;
}

} // namespace engine::files

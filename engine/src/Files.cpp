#include "engine/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

#include <sys/stat.h>

namespace engine::files {
namespace {

/// Where names are looked for. Replaced whole on every change, so that a lookup on another thread goes on with
/// the places it began with and holds no lock while it asks the disk.
struct Places {
    std::string assets;
    std::vector<std::string> searchPaths;
};

std::mutex gMutex;
std::shared_ptr<const Places> gPlaces = std::make_shared<const Places>();
std::string gDocuments;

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

std::shared_ptr<const Places> places()
{
    const std::lock_guard lock(gMutex);
    return gPlaces;
}

template <typename Change>
void changePlaces(Change change)
{
    const std::lock_guard lock(gMutex);
    auto changed = std::make_shared<Places>(*gPlaces);
    change(*changed);
    gPlaces = std::move(changed);
}

bool isRegularFile(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

void setAssetsFolder(const std::string& folder)
{
    changePlaces([assets = absoluteFolder(folder)](Places& places) { places.assets = assets; });
}

std::string assetsFolder()
{
    return places()->assets;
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
    changePlaces([&, path = withSlash(folder)](Places& places) {
        auto& paths = places.searchPaths;
        if (std::ranges::find(paths, path) == paths.end())
            paths.insert(front ? paths.begin() : paths.end(), path);
    });
}

void setSearchPaths(std::vector<std::string> folders)
{
    std::ranges::transform(folders, folders.begin(), withSlash);
    changePlaces([&](Places& places) { places.searchPaths = std::move(folders); });
}

std::vector<std::string> searchPaths()
{
    return places()->searchPaths;
}

// Called for every picture that a screen builds, so it makes one path at a time and stops at the first folder.
std::optional<std::string> findFolder(const std::function<bool(const std::string& folder)>& holds)
{
    const std::shared_ptr<const Places> where = places();
    std::string path;
    for (const std::string& folder : where->searchPaths) {
        path.clear();
        if (!folder.starts_with('/'))
            path += where->assets;
        path += folder;
        if (holds(path))
            return path;
    }
    if (holds(where->assets))
        return where->assets;
    return std::nullopt;
}

std::optional<std::string> find(const std::string& name)
{
    if (name.starts_with('/'))
        return isRegularFile(name) ? std::optional(name) : std::nullopt;

    std::string path;
    const auto holds = [&](const std::string& folder) {
        path.assign(folder).append(name);
        return isRegularFile(path);
    };
    return findFolder(holds) ? std::optional(path) : std::nullopt;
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

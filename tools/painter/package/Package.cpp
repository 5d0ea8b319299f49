#include "package/Package.h"

#include "package/Area.h"
#include "package/AreaAtlases.h"
#include "package/Files.h"
#include "package/Folders.h"
#include "package/TextTable.h"
#include "recipe/Value.h"
#include "velk/Keystream.h"
#include "velk/MD5Util.h"
#include "velk/Settings.h"

#include <algorithm>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace painter {
namespace {

/// From a path in the package to the file that supplies it.
using Contents = std::map<fs::path, fs::path>;

const std::set<fs::path> kNotShipped = {"art", "sound", "particles", "models", "text", "README.md"};

std::vector<fs::path> filesBelow(const fs::path& folder)
{
    std::vector<fs::path> files;
    if (fs::exists(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

Contents gather(const fs::path& sources, const std::vector<fs::path>& areas)
{
    Contents contents;
    // All folders are search paths, so a name must be unique across them; a twin in another language shares its
    // plain picture's name, in a folder of that language.
    std::map<fs::path, std::string> places;
    for (const fs::path& area : areas) {
        for (const MadeAsset& asset : readManifest(area)) {
            const fs::path within = fs::path(asset.folder).lexically_relative(packagedFolderOf(asset.folder));
            const auto [first, fresh] = places.emplace((within / asset.name).lexically_normal(), asset.place);
            if (!fresh)
                throw RecipeError(asset.place, asset.name + " is already made at " + first->second);
            contents[fs::path(asset.folder) / asset.name] = area / asset.folder / asset.name;
        }
    }
    for (const fs::path& file : filesBelow(sources)) {
        const fs::path path = file.lexically_relative(sources);
        if (!kNotShipped.contains(*path.begin()))
            contents[path] = file;
    }
    return contents;
}

/// Takes the packed pictures out of the contents, and returns the listing of each folder that has pages. A picture
/// that a ready-made file replaces is shipped alone and left out of the listing, so that the client finds the file.
std::map<fs::path, std::string> takePacked(Contents& contents, const std::vector<fs::path>& areas)
{
    std::map<fs::path, std::string> listings;
    for (const fs::path& area : areas) {
        for (const PackedEntry& entry : readAreaListing(area)) {
            const fs::path path = fs::path(entry.folder) / entry.name;
            if (contents[path] != area / path)
                continue;
            contents.erase(path);
            listings[fs::path(entry.folder) / kAtlasListing] += entry.line() + "\n";
        }
    }
    return listings;
}

std::string digestOf(std::string_view bytes)
{
    velk::MD5Util md5;
    md5.update(bytes);
    return md5.finish(false);
}

/// The version comes from the contents, so that a client that downloads the group notices any change.
std::string indexOf(const std::string& listing)
{
    constexpr size_t kVersionDigits = 7;
    return std::to_string(1 + std::stoi(digestOf(listing).substr(0, kVersionDigits), nullptr, 16)) + "\n" + listing;
}

} // namespace

void package(const fs::path& sources, const std::vector<fs::path>& areas, const fs::path& output)
{
    const auto old = filesBelow(output);
    std::set<fs::path> stale(old.begin(), old.end());
    const auto ship = [&](const fs::path& path, std::string_view bytes) {
        writeFile(output / path, bytes);
        stale.erase(output / path);
    };

    ship("text/text.csv", joinTexts(filesBelow(sources / "text")));

    velk::Settings::install(velk::Settings::load(sources / "settings.json"));
    const bool scrambled = Value::load(sources / "init.json").required("image").flag();
    std::map<fs::path, std::string> listings;
    for (const auto group : resourceGroups())
        listings[group];
    const auto shipListed = [&](const fs::path& path, std::string bytes) {
        if (scrambled && isPictureName(path))
            velk::applyKeystream(bytes.data(), bytes.size());
        const fs::path group = *path.begin();
        if (const auto listing = listings.find(group); listing != listings.end())
            listing->second += path.lexically_relative(group).string() + " " + digestOf(bytes) + "\n";
        ship(path, bytes);
    };
    Contents contents = gather(sources, areas);
    const auto atlasListings = takePacked(contents, areas);
    for (const auto& [path, file] : contents)
        shipListed(path, readFile(file));
    for (const auto& [path, listing] : atlasListings)
        shipListed(path, listing);
    for (const auto& [group, listing] : listings)
        ship(group / "index", indexOf(listing));

    for (const fs::path& file : stale)
        fs::remove(file);
}

} // namespace painter

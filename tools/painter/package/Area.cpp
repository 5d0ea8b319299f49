#include "package/Area.h"

#include "Makers.h"
#include "package/Files.h"

#include <sstream>

namespace fs = std::filesystem;

namespace painter {
namespace {

constexpr const char* kManifest = "manifest";

std::string escapedForMake(const fs::path& path)
{
    std::string text;
    for (const char c : path.string())
        text += c == ' ' ? "\\ " : std::string(1, c);
    return text;
}

} // namespace

void makeArea(const fs::path& recipeFile, const fs::path& area)
{
    const RecipeFile recipes(recipeFile);
    if (fs::exists(area / kManifest))
        for (const MadeAsset& old : readManifest(area))
            fs::remove(area / old.folder / old.name);
    fs::remove(area / kManifest);

    std::string manifest;
    for (const Asset& asset : recipes.assets()) {
        writeFile(area / asset.folder / asset.name, make(asset));
        manifest += asset.folder + " " + asset.name + " " + asset.recipe.place() + "\n";
    }

    std::string dependencies = escapedForMake(area / kManifest) + ":";
    for (const fs::path& source : recipes.sources())
        dependencies += " " + escapedForMake(source);
    writeFile(area / "manifest.d", dependencies + "\n");
    writeFile(area / kManifest, manifest);
}

std::vector<MadeAsset> readManifest(const fs::path& area)
{
    std::vector<MadeAsset> assets;
    std::istringstream lines(readFile(area / kManifest));
    for (MadeAsset asset; std::getline(lines >> asset.folder >> asset.name >> std::ws, asset.place);)
        assets.push_back(asset);
    return assets;
}

} // namespace painter

/*
 * Finds an asset's maker by the extension of its name and returns the bytes that the maker
 * produces. Whatever standard exception a maker throws leaves here as a RecipeError with the
 * asset's name and place.
 */
#include "Makers.h"

#include "models/Model.h"
#include "package/Table.h"
#include "particles/ParticleFile.h"
#include "picture/Picture.h"
#include "sound/Sound.h"

namespace painter {
namespace {

using Maker = std::string (*)(const Asset&);

const std::map<std::string, Maker> kMakers = {
    {".png", makePng},   {".jpg", makeJpeg},  {".mp3", makeSound}, {".plist", makeParticleFile},
    {".c3b", makeModel}, {".csv", makeTable},
};

} // namespace

std::string make(const Asset& asset)
{
    // The match is exact and includes the dot, so "coin.PNG" finds no maker.
    const auto maker = kMakers.find(std::filesystem::path(asset.name).extension());
    if (maker == kMakers.end())
        asset.recipe.fail("cannot tell from its extension what '" + asset.name + "' is");
    // The lookup stays outside the try, so its own error is not wrapped a second time.
    try {
        return maker->second(asset);
    } catch (const std::exception& error) {
        // The fault may lie in a template; say which recipe led there.
        throw RecipeError(asset.recipe.place(), "in " + asset.name + "\n" + error.what());
    }
}

} // namespace painter

/*
 * Makes every asset of one recipe file into an area folder and records what was made. Each asset
 * passes through one lambda that writes the file, adds its manifest line and keeps the bytes of
 * pictures, which are packed onto shared pages once all are painted. The manifest ties runs
 * together: the next one reads it to delete the old files, and it is written last.
 */
#include "package/Area.h"

#include "Makers.h"
#include "package/AreaAtlases.h"
#include "package/Files.h"
#include "package/Folders.h"
#include "recipe/CaptionLanguage.h"
#include "velk/CaptionLanguages.h"

#include <span>
#include <sstream>

namespace fs = std::filesystem;

namespace painter {
namespace {

constexpr const char* kManifest = "manifest";

// Keeps a text with line breaks on one line of the list.
std::string escaped(const std::string& text)
{
    std::string line;
    for (const char c : text)
        line += c == '\n' ? "\\n" : std::string(1, c);
    return line;
}

// Make separates file names at spaces, so those within a path need a backslash.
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
    // Read before anything is deleted: an exception here leaves the area as it was.
    const RecipeFile recipes(recipeFile);
    if (fs::exists(area / kManifest))
        for (const MadeAsset& old : readManifest(area))
            fs::remove(area / old.folder / old.name);
    // Gone until the very end, so that a run that breaks off leaves no manifest that looks
    // complete.
    fs::remove(area / kManifest);

    std::string manifest;
    std::vector<MadePicture> pictures;
    const auto keep = [&](const Asset& asset, const std::string& folder, std::string bytes) {
        // Must come before the bytes are moved into the list of pictures below.
        writeFile(area / folder / asset.name, bytes);
        manifest += folder + " " + asset.name + " " + asset.recipe.place() + "\n";
        if (isPictureName(asset.name))
            pictures.push_back({folder, asset.name, std::move(bytes), asset.recipe["packed"].flag(false)});
    };
    std::string untranslated;
    for (const Asset& asset : recipes.assets()) {
        const auto paintIn = [&](std::string_view language, const std::string& folder) {
            // Not handed to make(), but alive while it runs; afterwards it tells whether any text
            // given per language was read.
            const CaptionLanguage captions(language);
            keep(asset, folder, make(asset));
            if (language == velk::kPlainCaptions && isPictureName(asset.name))
                for (const std::string& text : captions.plainLettering())
                    untranslated += asset.folder + " " + asset.name + " " + escaped(text) + "\n";
            return captions.wasRead();
        };
        // The left side does the painting, so it runs for every asset, pictures or not.
        if (!paintIn(velk::kPlainCaptions, asset.folder) || !isPictureName(asset.name))
            continue;
        // Skips the first language, which relies on kPlainCaptions being that one; it is already
        // painted.
        for (const std::string_view language : std::span(velk::kCaptionLanguages).subspan(1))
            paintIn(language, captionFolder(asset.folder, language));
    }
    // The pictures stay beside their pages, to be looked at and to be packaged alone should a file replace them.
    const AreaAtlases atlases = packArea(recipeFile.stem().string(), pictures);
    for (const PackedPage& page : atlases.pages) {
        writeFile(area / page.folder / page.name, page.bytes);
        // A page comes from many recipes, so its place is the whole file.
        manifest += page.folder + " " + page.name + " " + recipeFile.string() + "\n";
    }
    writeAreaListing(area, atlases.entries);
    writeFile(area / kUntranslated, untranslated);

    // The manifest is the target, and every source of the recipes a prerequisite.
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
    // The place is the rest of the line and may contain spaces; the folder and name may not.
    for (MadeAsset asset; std::getline(lines >> asset.folder >> asset.name >> std::ws, asset.place);)
        assets.push_back(asset);
    return assets;
}

} // namespace painter

/*
 * Packs an area's PNG pictures onto shared pages, folder by folder, and writes and reads the
 * listing of where each one lies. packArea decodes the pictures, has them laid out by size alone,
 * then draws and encodes each page, noting an entry for every picture placed. Nothing here touches
 * the single pictures' files.
 */
#include "package/AreaAtlases.h"

#include "package/Atlas.h"
#include "package/Files.h"
#include "picture/Encoding.h"

#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace painter {
namespace {

constexpr const char* kAreaListing = "atlases";

std::string pageName(const std::string& areaName, size_t number)
{
    return "atlas-" + areaName + "-" + std::to_string(number) + ".png";
}

} // namespace

std::string PackedEntry::line() const
{
    // Leaves out the folder, which writeAreaListing puts in front.
    std::ostringstream text;
    text << name << ' ' << page << ' ' << place.x << ' ' << place.y << ' ' << place.width << ' ' << place.height;
    return text.str();
}

AreaAtlases packArea(const std::string& areaName, const std::vector<MadePicture>& pictures)
{
    struct Decoded {
        AtlasPicture size;
        RgbaPixels pixels;
    };
    // Sorted by folder and name, so that the order of the recipes does not change the order in
    // which pictures are laid out.
    std::map<std::string, std::map<std::string, Decoded>> folders;
    for (const MadePicture& picture : pictures) {
        if (fs::path(picture.name).extension() != ".png")
            continue;
        RgbaPixels pixels = decodePng(picture.bytes);
        // A picture marked as packed only has to fit on a page; the others must also pass the test
        // of being worth it.
        if (picture.packed ? fitsOnPage(pixels.width, pixels.height) : isWorthPacking(pixels.width, pixels.height))
            folders[picture.folder][picture.name] = {{picture.name, pixels.width, pixels.height}, std::move(pixels)};
    }

    AreaAtlases atlases;
    for (const auto& [folder, decoded] : folders) {
        if (decoded.size() < 2)
            continue;
        std::vector<AtlasPicture> sizes;
        for (const auto& [name, picture] : decoded)
            sizes.push_back(picture.size);
        for (const AtlasPage& page : layOutAtlas(std::move(sizes))) {
            // Numbers run on across folders: if the first folder fills pages 1 and 2, the next
            // begins at 3.
            const std::string name = pageName(areaName, atlases.pages.size() + 1);
            // One pointer for each picture, in the order of page.pictures. They point into
            // `decoded`, which has to stay unchanged until the page is drawn.
            std::vector<const unsigned char*> rows;
            for (const PlacedPicture& placed : page.pictures) {
                rows.push_back(decoded.at(placed.name).pixels.bytes.data());
                atlases.entries.push_back({folder, placed.name, name, placed.place});
            }
            const RgbaPixels pixels{page.width, page.height, drawAtlasPage(page, rows)};
            atlases.pages.push_back({folder, name, encodePng(pixels)});
        }
    }
    return atlases;
}

void writeAreaListing(const fs::path& area, const std::vector<PackedEntry>& entries)
{
    std::string listing;
    for (const PackedEntry& entry : entries)
        listing += entry.folder + " " + entry.line() + "\n";
    // Written even without entries, so that a listing from an earlier run does not linger.
    writeFile(area / kAreaListing, listing);
}

std::vector<PackedEntry> readAreaListing(const fs::path& area)
{
    std::vector<PackedEntry> entries;
    if (!fs::exists(area / kAreaListing))
        return entries;
    std::istringstream lines(readFile(area / kAreaListing));
    // Reads the fields in the order that line() writes them, after the folder. They are split at
    // white space, so names must not contain any, and reading stops at the first incomplete entry.
    for (PackedEntry entry; lines >> entry.folder >> entry.name >> entry.page >> entry.place.x >> entry.place.y >>
                            entry.place.width >> entry.place.height;)
        entries.push_back(entry);
    return entries;
}

} // namespace painter

/// The shared pages of one area's pictures, and the listing that says where each picture lies on them.
#pragma once

#include "picture/Image.h"

#include <filesystem>
#include <string>
#include <vector>

namespace painter {

/// A PNG that an area has made.
struct MadePicture {
    std::string folder;
    std::string name;
    std::string bytes;
    /// Shares a page although it is large: it is drawn over the pictures of its page, and with them.
    bool packed = false;
};

struct PackedEntry {
    std::string folder;
    std::string name;
    /// The page's file name, in the same folder.
    std::string page;
    PixelBox place;

    /// "NAME PAGE X Y WIDTH HEIGHT", the line of a packaged folder's listing ("atlases"), which the client reads.
    std::string line() const;
};

struct PackedPage {
    std::string folder;
    std::string name;
    std::string bytes;
};

struct AreaAtlases {
    std::vector<PackedPage> pages;
    std::vector<PackedEntry> entries;
};

/// The name of a packaged folder's listing.
inline constexpr const char* kAtlasListing = "atlases";

/// Packs the pictures of each folder that are worth it onto pages named after the area. A folder with only one such
/// picture keeps it as it is.
AreaAtlases packArea(const std::string& areaName, const std::vector<MadePicture>& pictures);

/// An area's listing has a line "FOLDER " + `line()` for each entry.
void writeAreaListing(const std::filesystem::path& area, const std::vector<PackedEntry>& entries);
/// Empty when the area made no pages.
std::vector<PackedEntry> readAreaListing(const std::filesystem::path& area);

} // namespace painter

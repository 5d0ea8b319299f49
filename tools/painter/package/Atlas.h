/// Shared pages of pictures: an area's pictures of one folder lie side by side on as few of them as will hold them,
/// so that the client draws a screen's pictures with few textures and few draw calls.
#pragma once

#include "picture/Image.h"

#include <string>
#include <vector>

namespace painter {

struct AtlasPicture {
    std::string name;
    int width = 0;
    int height = 0;
};

struct PlacedPicture {
    std::string name;
    /// Pixels from the page's top-left corner.
    PixelBox place;
};

struct AtlasPage {
    int width = 0;
    int height = 0;
    std::vector<PlacedPicture> pictures;
};

/// Pixels that repeat a picture's edge all round it, so that filtering at its edge never reaches a neighbour.
inline constexpr int kAtlasPadding = 2;
/// Pages go no wider or taller. A screen holds the whole of each page that it draws from in memory, so larger pages
/// bring in many pictures that it does not draw: pages of 2048 held the lobby and fishing rooms 80 to 140 MB above
/// their own pictures, pages of 512 some 10 to 40 MB. Those of 512 split what a screen draws together, such as the
/// parts of a bet panel's cells, over pages enough that the car room drew 85 to 97 calls a frame and fishing 70 to 80;
/// those of 1024 draw them in 45 to 51, for some 15 MB more in the car room and 25 MB in fishing.
inline constexpr int kLargestAtlasSide = 1024;

/// Whether a picture of this size shares a page. Larger ones, drawn alone in any case, would leave too little room.
bool isWorthPacking(int width, int height);
/// Whether a page can hold a picture of this size at all.
bool fitsOnPage(int width, int height);

/// Lays the pictures out on pages, those whose names are neighbours on the same page. The same pictures, in any
/// order, give the same pages. Each must fit on a page.
std::vector<AtlasPage> layOutAtlas(std::vector<AtlasPicture> pictures);

/// The pixels of a page, from rows of straight RGBA pictures in the order of `page.pictures`.
std::vector<unsigned char> drawAtlasPage(const AtlasPage& page, const std::vector<const unsigned char*>& pictures);

} // namespace painter

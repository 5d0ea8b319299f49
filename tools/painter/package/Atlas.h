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
/// Pages go no wider or taller, which every device that the game runs on can hold in one texture.
inline constexpr int kLargestAtlasSide = 2048;

/// Whether a picture of this size shares a page. Larger ones, drawn alone in any case, would leave too little room.
bool isWorthPacking(int width, int height);

/// Lays the pictures out on the least page area that it finds. The same pictures, in any order, give the same pages.
/// Each must be worth packing.
std::vector<AtlasPage> layOutAtlas(std::vector<AtlasPicture> pictures);

/// The pixels of a page, from rows of straight RGBA pictures in the order of `page.pictures`.
std::vector<unsigned char> drawAtlasPage(const AtlasPage& page, const std::vector<const unsigned char*>& pictures);

} // namespace painter

#include "package/Atlas.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <tuple>

namespace painter {
namespace {

/// A picture that would take more than this share of a page keeps a file of its own: such a picture (a backdrop, a
/// dialog's frame) is mostly drawn alone, and on a page it would bring its neighbours' pixels into memory with it.
constexpr int kLargestShareOfPage = 8;
/// The page widths tried; the least area wins.
constexpr int kPageWidths[] = {256, kLargestAtlasSide};
constexpr int kChannels = 4;

int padded(int side)
{
    return side + 2 * kAtlasPadding;
}

/// Shelves, filled left to right in the given order, the tallest pictures first; empty when they do not fit one page.
std::optional<AtlasPage> shelve(const std::vector<AtlasPicture>& pictures, int pageWidth)
{
    AtlasPage page;
    int x = 0;
    int shelfTop = 0;
    int shelfHeight = 0;
    for (const AtlasPicture& picture : pictures) {
        if (x + padded(picture.width) > pageWidth) {
            shelfTop += shelfHeight;
            x = shelfHeight = 0;
        }
        if (shelfTop + padded(picture.height) > kLargestAtlasSide)
            return std::nullopt;
        const PixelBox place{x + kAtlasPadding, shelfTop + kAtlasPadding, picture.width, picture.height};
        page.pictures.push_back({picture.name, place});
        x += padded(picture.width);
        shelfHeight = std::max(shelfHeight, padded(picture.height));
        page.width = std::max(page.width, x);
        page.height = std::max(page.height, shelfTop + shelfHeight);
    }
    return page;
}

/// The page of least area that holds all the pictures, if one does.
std::optional<AtlasPage> layOutPage(std::vector<AtlasPicture> pictures)
{
    std::ranges::sort(pictures, [](const AtlasPicture& a, const AtlasPicture& b) {
        return std::tie(b.height, b.width, a.name) < std::tie(a.height, a.width, b.name);
    });
    const int widest = padded(std::ranges::max(pictures, {}, &AtlasPicture::width).width);
    std::optional<AtlasPage> best;
    for (const int width : kPageWidths) {
        if (width < widest)
            continue;
        std::optional<AtlasPage> page = shelve(pictures, width);
        if (page && (!best || long(page->width) * page->height < long(best->width) * best->height))
            best = std::move(page);
    }
    return best;
}

} // namespace

bool isWorthPacking(int width, int height)
{
    const long page = long(kLargestAtlasSide) * kLargestAtlasSide;
    return fitsOnPage(width, height) && long(width) * height * kLargestShareOfPage <= page;
}

bool fitsOnPage(int width, int height)
{
    return width > 0 && height > 0 && padded(width) <= kLargestAtlasSide && padded(height) <= kLargestAtlasSide;
}

std::vector<AtlasPage> layOutAtlas(std::vector<AtlasPicture> pictures)
{
    for (const AtlasPicture& picture : pictures)
        if (!fitsOnPage(picture.width, picture.height))
            throw std::invalid_argument(picture.name + " is too large to share a page");
    // Pictures named alike are mostly drawn together, by one screen or one show: in the order of their names, each
    // page takes as many as it holds, so that a screen brings few pages into memory, and few pictures that it
    // does not draw.
    std::ranges::sort(pictures, {}, &AtlasPicture::name);
    std::vector<AtlasPage> pages;
    std::vector<AtlasPicture> run;
    std::optional<AtlasPage> laidOut;
    for (const AtlasPicture& picture : pictures) {
        run.push_back(picture);
        std::optional<AtlasPage> page = layOutPage(run);
        if (!page) {
            pages.push_back(std::move(*laidOut));
            run = {picture};
            page = layOutPage(run);
        }
        laidOut = std::move(page);
    }
    if (laidOut)
        pages.push_back(std::move(*laidOut));
    return pages;
}

std::vector<unsigned char> drawAtlasPage(const AtlasPage& page, const std::vector<const unsigned char*>& pictures)
{
    std::vector<unsigned char> pixels(size_t(page.width) * size_t(page.height) * kChannels);
    const auto at = [&](int x, int y) {
        return pixels.data() + (size_t(y) * size_t(page.width) + size_t(x)) * kChannels;
    };
    for (size_t i = 0; i < page.pictures.size(); ++i) {
        const PixelBox& box = page.pictures[i].place;
        const size_t rowBytes = size_t(box.width) * kChannels;
        // Each row is copied, then its end pixels are stretched outward; the end rows are stretched likewise.
        for (int y = -kAtlasPadding; y < box.height + kAtlasPadding; ++y) {
            const int source = std::clamp(y, 0, box.height - 1);
            unsigned char* row = at(box.x, box.y + y);
            std::memcpy(row, pictures[i] + size_t(source) * rowBytes, rowBytes);
            for (int pad = 1; pad <= kAtlasPadding; ++pad) {
                std::memcpy(row - pad * kChannels, row, kChannels);
                std::memcpy(row + rowBytes + size_t(pad - 1) * kChannels, row + rowBytes - kChannels, kChannels);
            }
        }
    }
    return pixels;
}

} // namespace painter

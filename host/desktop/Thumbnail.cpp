#include "desktop/Thumbnail.h"

#include <SDL_image.h>

namespace desktop {
namespace {

constexpr int kJpegQuality = 85;
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

SDL_Rect middleOf(const SDL_Surface& picture, int width, int height)
{
    const double scale = std::min(1.0 * picture.w / width, 1.0 * picture.h / height);
    const int w = std::clamp<int>(std::lround(width * scale), 1, picture.w);
    const int h = std::clamp<int>(std::lround(height * scale), 1, picture.h);
    return {(picture.w - w) / 2, (picture.h - h) / 2, w, h};
}

Surface stretched(SDL_Surface& picture, const SDL_Rect& area, int width, int height)
{
    Surface result(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, kPixelFormat));
    return result && SDL_SoftStretchLinear(&picture, &area, result.get(), nullptr) == 0 ? std::move(result) : nullptr;
}

} // namespace

bool writeThumbnail(const std::string& source, const std::string& destination, int width, int height)
{
    const Surface loaded(width > 0 && height > 0 ? IMG_Load(source.c_str()) : nullptr);
    Surface picture(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), kPixelFormat, 0) : nullptr);
    if (!picture)
        return false;

    // By halves: linear filtering skips pixels when it shrinks by more, and a photo would come out grainy.
    SDL_Rect area = middleOf(*picture, width, height);
    do {
        const SDL_Rect next{0, 0, std::max(area.w / 2, width), std::max(area.h / 2, height)};
        picture = stretched(*picture, area, next.w, next.h);
        area = next;
    } while (picture && (area.w > width || area.h > height));
    return picture && IMG_SaveJPG(picture.get(), destination.c_str(), kJpegQuality) == 0;
}

} // namespace desktop

#include "text/ColourStrike.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>

namespace engine::emoji {
namespace {

constexpr float kFontUnits = 64;
constexpr float kFixedOne = 65536;

/// The strike as FreeType hands it over: premultiplied blue, green, red, alpha.
struct Strike {
    const uint8_t* buffer;
    int pitch;
    int width;
    int height;

    Color at(int x, int y) const
    {
        const uint8_t* texel = buffer + y * pitch + x * 4;
        return {texel[2], texel[1], texel[0], texel[3]};
    }
};

/// Each pixel averages the texels under it, so that the strike shrinks without losing thin strokes; growing it
/// repeats texels.
Color averageOver(const Strike& strike, float left, float top, float side)
{
    const int x0 = std::clamp(int(left), 0, strike.width - 1);
    const int y0 = std::clamp(int(top), 0, strike.height - 1);
    const int x1 = std::clamp(int(std::ceil(left + side)), x0 + 1, strike.width);
    const int y1 = std::clamp(int(std::ceil(top + side)), y0 + 1, strike.height);
    unsigned sum[4] = {};
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Color texel = strike.at(x, y);
            sum[0] += texel.r;
            sum[1] += texel.g;
            sum[2] += texel.b;
            sum[3] += texel.a;
        }
    }
    const unsigned count = unsigned((x1 - x0) * (y1 - y0));
    const auto mean = [&](unsigned total) { return uint8_t((total + count / 2) / count); };
    return {mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])};
}

} // namespace

bool selectStrike(FT_Face face)
{
    // A colour font of bitmaps only draws at one of its own sizes.
    return face->num_fixed_sizes > 0 && FT_Select_Size(face, 0) == 0;
}

float advance(FT_Face face, uint32_t index)
{
    // A font of bitmaps has no units of its own: its advances are pixels of its strike, in 16.16 fixed point.
    FT_Fixed advance = 0;
    FT_Get_Advance(face, index, FT_LOAD_COLOR, &advance);
    return float(advance) / kFixedOne / float(face->size->metrics.y_ppem);
}

GlyphBitmap rasterise(FT_Face face, uint32_t index, int size)
{
    if (size <= 0 || FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0)
        return {};
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& source = slot->bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA || source.width == 0 || source.rows == 0)
        return {};

    const Strike strike{source.buffer, source.pitch, int(source.width), int(source.rows)};
    // Texels of the strike to one pixel of the size asked for.
    const float step = float(face->size->metrics.y_ppem) * kFontUnits / float(size);
    GlyphBitmap bitmap{int(std::lround(float(slot->bitmap_left) / step)),
                       int(std::lround(float(slot->bitmap_top) / step)),
                       std::max(1, int(std::lround(float(strike.width) / step))),
                       std::max(1, int(std::lround(float(strike.height) / step)))};
    bitmap.colours.reserve(size_t(bitmap.width * bitmap.height));
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x)
            bitmap.colours.push_back(averageOver(strike, float(x) * step, float(y) * step, step));
    }
    return bitmap;
}

} // namespace engine::emoji

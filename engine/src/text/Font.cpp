#include "text/Font.h"

#include "text/EmojiFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/wqy-microhei-fonts/wqy-microhei.ttc",
    "/usr/share/fonts/wenquanyi/wqy-microhei/wqy-microhei.ttc",
};

/// At this resolution a point is a pixel.
constexpr FT_UInt kDotsPerInch = 72;

void grow(FT_Library library, FT_Glyph& glyph, int radius)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap copyOf(const FT_BitmapGlyphRec& glyph)
{
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{glyph.left, glyph.top, int(source.width), int(source.rows)};
    for (int y = 0; y < bitmap.height; ++y) {
        const uint8_t* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

} // namespace

Font& Font::system()
{
    static Font font;
    return font;
}

Font::Font()
{
    if (FT_Init_FreeType(&mLibrary) != 0)
        throw std::runtime_error("FreeType did not start");

    std::string tried;
    for (const char* file : kFontFiles) {
        if (FT_New_Face(mLibrary, file, 0, &mFace) == 0) {
            mEmoji = std::make_unique<EmojiFace>(mLibrary);
            return;
        }
        tried += std::string(" ") + file;
    }
    FT_Done_FreeType(mLibrary);
    throw std::runtime_error("the font WenQuanYi Micro Hei is missing; looked for" + tried);
}

Font::~Font()
{
    mEmoji.reset();
    FT_Done_FreeType(mLibrary);
}

float Font::ascent() const
{
    return toEms(mFace->ascender);
}

float Font::lineHeight() const
{
    return toEms(mFace->ascender - mFace->descender);
}

GlyphMetrics Font::metrics(char32_t character)
{
    const auto [entry, isNew] = mMetrics.try_emplace(character);
    if (isNew) {
        const FT_UInt index = FT_Get_Char_Index(mFace, character);
        if (const uint32_t emoji = index == 0 ? mEmoji->indexOf(character) : 0) {
            entry->second = {emoji, mEmoji->advance(emoji), true};
            return entry->second;
        }
        FT_Fixed advance = 0;
        FT_Get_Advance(mFace, index, FT_LOAD_NO_SCALE, &advance);
        entry->second = {index, toEms(advance)};
    }
    return entry->second;
}

float Font::kerning(uint32_t leftIndex, uint32_t rightIndex) const
{
    FT_Vector kerning{};
    FT_Get_Kerning(mFace, leftIndex, rightIndex, FT_KERNING_UNSCALED, &kerning);
    return toEms(kerning.x);
}

GlyphBitmap Font::rasterise(const GlyphShape& shape)
{
    if (shape.colour)
        return mEmoji->rasterise(shape.index, shape.size);
    // Light hinting sharpens level strokes and leaves widths alone, so the layout holds at any scale.
    if (FT_Set_Char_Size(mFace, 0, shape.size, kDotsPerInch, kDotsPerInch) != 0 ||
        FT_Load_Glyph(mFace, shape.index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        return {};

    FT_Outline& outline = mFace->glyph->outline;
    if (shape.bold) {
        const auto widening = FT_Pos(float(shape.size) * kBoldWidening);
        FT_Outline_EmboldenXY(&outline, widening, widening / 2);
    }
    FT_Outline_Translate(&outline, shape.shift, 0);

    FT_Glyph glyph = nullptr;
    if (outline.n_points == 0 || FT_Get_Glyph(mFace->glyph, &glyph) != 0)
        return {};
    if (shape.outline > 0)
        grow(mLibrary, glyph, shape.outline);

    GlyphBitmap bitmap;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        bitmap = copyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    FT_Done_Glyph(glyph);
    return bitmap;
}

float Font::toEms(long fontUnits) const
{
    return float(fontUnits) / float(mFace->units_per_EM);
}

} // namespace engine

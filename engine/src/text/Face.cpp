/*
 * Opens a font file with FreeType, gives it a HarfBuzz font for shaping, and turns single glyphs
 * into bitmaps. A colour face draws from its strike; any other draws from its outline, which is
 * emboldened, shifted and grown in that order before it is rendered. Loading a glyph overwrites
 * the face's one glyph slot, so pixels are copied out before they are returned.
 */
#include "text/Face.h"

#include "text/ColourStrike.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <hb-ft.h>
#include <hb.h>

namespace engine {
namespace {

/// At this resolution a point is a pixel.
constexpr FT_UInt kDotsPerInch = 72;

// Replaces the glyph with its outer border, `radius` away and with round corners. The last
// argument has the stroker free the glyph it replaces. If no stroker can be made, the glyph stays
// as it was.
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
        // Rows lie `pitch` bytes apart, which may be more than the width; the copy is packed
        // without the padding.
        const uint8_t* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

} // namespace

std::unique_ptr<Face> Face::open(FT_Library library, const fonts::FontFile& file, bool colour)
{
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.path.c_str(), file.index, &face) != 0)
        return nullptr;
    if (colour && !emoji::selectStrike(face)) {
        // No Face owns it yet, so it is closed by hand.
        FT_Done_Face(face);
        return nullptr;
    }
    return std::unique_ptr<Face>(new Face(library, face, file, colour));
}

Face::Face(FT_Library library, FT_Face face, fonts::FontFile file, bool colour)
    : mLibrary(library), mFace(face), mShaper(nullptr), mFile(std::move(file)), mColour(colour)
{
    // The shaper reads the font's tables through FreeType, and measures in the face's own units, unhinted, as the
    // layout does.
    hb_face_t* tables = hb_ft_face_create_referenced(mFace);
    mShaper = hb_font_create(tables);
    // The shaper holds its own reference to the tables, so this only drops ours.
    hb_face_destroy(tables);
    const int units = int(mFace->units_per_EM);
    hb_font_set_scale(mShaper, units, units);
}

Face::~Face()
{
    hb_font_destroy(mShaper);
    FT_Done_Face(mFace);
}

bool Face::has(char32_t character) const
{
    return FT_Get_Char_Index(mFace, character) != 0;
}

float Face::toEms(int32_t units) const
{
    return float(units) / float(mFace->units_per_EM);
}

float Face::bitmapAdvance(uint32_t index)
{
    const auto [entry, isNew] = mBitmapAdvances.try_emplace(index);
    if (isNew)
        entry->second = emoji::advance(mFace, index);
    return entry->second;
}

float Face::ascent() const
{
    return toEms(int32_t(mFace->ascender));
}

float Face::lineHeight() const
{
    // The descender is negative below the baseline, so subtracting adds it: 1000 and -200 in a
    // face of 1000 units make 1.2 ems.
    return toEms(int32_t(mFace->ascender - mFace->descender));
}

GlyphBitmap Face::rasterise(const GlyphShape& shape)
{
    return mColour ? emoji::rasterise(mFace, shape.index, shape.size) : rasteriseOutline(shape);
}

GlyphBitmap Face::rasteriseOutline(const GlyphShape& shape)
{
    // Light hinting sharpens level strokes and leaves widths alone, so the layout holds at any scale.
    if (FT_Set_Char_Size(mFace, 0, shape.size, kDotsPerInch, kDotsPerInch) != 0 ||
        FT_Load_Glyph(mFace, shape.index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        return {};

    FT_Outline& outline = mFace->glyph->outline;
    if (shape.bold) {
        // At a size of 1280, an em of 20 pixels, this is 51 64ths of a pixel across and, halved,
        // 25 upwards.
        const auto widening = FT_Pos(float(shape.size) * kBoldWidening);
        FT_Outline_EmboldenXY(&outline, widening, widening / 2);
    }
    FT_Outline_Translate(&outline, shape.shift, 0);

    FT_Glyph glyph = nullptr;
    // A blank glyph such as a space has no points and gives an empty bitmap. Otherwise the slot's
    // glyph is copied, so that it can be replaced below.
    if (outline.n_points == 0 || FT_Get_Glyph(mFace->glyph, &glyph) != 0)
        return {};
    if (shape.outline > 0)
        grow(mLibrary, glyph, shape.outline);

    GlyphBitmap bitmap;
    // On success the bitmap glyph takes the outline's place and the outline is freed, so the one
    // call below frees whichever is left. On failure the bitmap stays empty.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        bitmap = copyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    FT_Done_Glyph(glyph);
    return bitmap;
}

} // namespace engine

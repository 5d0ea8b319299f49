/// One font file's face, as the shaper, the layout and the rasteriser see it. Its measures are in ems, and so the
/// same at every size and on every screen.
#pragma once

#include "text/FontFinder.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Geometry.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

/// How much wider, in ems, bold makes a glyph.
inline constexpr float kBoldWidening = 0.04f;

/// One way to draw one glyph. Lengths are in 64ths of a pixel.
struct GlyphShape {
    uint32_t index = 0;
    /// Which of the font's faces it is from.
    uint8_t face = 0;
    int size = 0;
    /// Grows the glyph by this much all round.
    int outline = 0;
    /// Moves it to the right, by less than a pixel.
    int shift = 0;
    bool bold = false;

    bool operator==(const GlyphShape&) const = default;
};

struct GlyphBitmap {
    /// From the pen to the top-left corner, y up.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    /// One of the two is filled: grey for an outline face, premultiplied rows top first for a colour face.
    std::vector<uint8_t> coverage;
    std::vector<Color> colours;
};

class Face {
public:
    /// Null where the file cannot be read as a font, or, for a colour face, has no bitmaps to draw with.
    static std::unique_ptr<Face> open(FT_LibraryRec_* library, const fonts::FontFile& file, bool colour);
    ~Face();
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    const fonts::FontFile& file() const { return mFile; }
    /// Drawn in its own colours, from bitmaps of one size.
    bool colour() const { return mColour; }
    bool has(char32_t character) const;
    hb_font_t* shaper() const { return mShaper; }
    /// The shaper's lengths are in the face's own units.
    float toEms(int32_t units) const;
    /// The advance of a glyph as drawn, for a colour face, whose bitmaps set it rather than its units.
    float bitmapAdvance(uint32_t index);
    float ascent() const;
    float lineHeight() const;

    GlyphBitmap rasterise(const GlyphShape& shape);

private:
    Face(FT_LibraryRec_* library, FT_FaceRec_* face, fonts::FontFile file, bool colour);

    GlyphBitmap rasteriseOutline(const GlyphShape& shape);

    FT_LibraryRec_* mLibrary;
    FT_FaceRec_* mFace;
    hb_font_t* mShaper;
    fonts::FontFile mFile;
    bool mColour;
    /// Measuring a bitmap glyph decodes it.
    std::unordered_map<uint32_t, float> mBitmapAdvances;
};

} // namespace engine

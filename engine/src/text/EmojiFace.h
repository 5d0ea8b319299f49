/// The colour font that draws what the system font has no glyph for: the emoji that phones put in players' texts.
/// It holds bitmaps at one size, which are scaled to the size asked for.
#pragma once

#include "text/Font.h"

namespace engine {

class EmojiFace {
public:
    /// Without the font installed it has no glyphs, and the system font's box stands in for them.
    explicit EmojiFace(FT_LibraryRec_* library);
    ~EmojiFace();
    EmojiFace(const EmojiFace&) = delete;
    EmojiFace& operator=(const EmojiFace&) = delete;

    /// 0 where it has none.
    uint32_t indexOf(char32_t character) const;
    float advance(uint32_t index) const;
    /// `size` is the em in 64ths of a pixel, as for the system font.
    GlyphBitmap rasterise(uint32_t index, int size);

private:
    FT_FaceRec_* mFace = nullptr;
};

} // namespace engine

/// The system font. Its measures are in ems, and so the same at every size and on every screen.
#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

class EmojiFace;

/// How much wider, in ems, bold makes a glyph.
inline constexpr float kBoldWidening = 0.04f;

struct GlyphMetrics {
    uint32_t index = 0;
    float advance = 0;
    /// From the emoji font, and drawn in its own colours.
    bool colour = false;
};

/// One way to draw one glyph. Lengths are in 64ths of a pixel.
struct GlyphShape {
    uint32_t index = 0;
    int size = 0;
    /// Grows the glyph by this much all round.
    int outline = 0;
    /// Moves it to the right, by less than a pixel.
    int shift = 0;
    bool bold = false;
    bool colour = false;

    bool operator==(const GlyphShape&) const = default;
};

struct GlyphBitmap {
    /// From the pen to the top-left corner, y up.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    /// One of the two is filled: grey for the system font, premultiplied rows top first for the emoji font.
    std::vector<uint8_t> coverage;
    std::vector<Color> colours;
};

class Font {
public:
    /// Throws, saying where it looked, when the font is not installed.
    static Font& system();

    float ascent() const;
    float lineHeight() const;
    GlyphMetrics metrics(char32_t character);
    float kerning(uint32_t leftIndex, uint32_t rightIndex) const;
    GlyphBitmap rasterise(const GlyphShape& shape);

private:
    Font();
    ~Font();

    float toEms(long fontUnits) const;

    FT_LibraryRec_* mLibrary = nullptr;
    FT_FaceRec_* mFace = nullptr;
    std::unique_ptr<EmojiFace> mEmoji;
    std::unordered_map<char32_t, GlyphMetrics> mMetrics;
};

} // namespace engine

/// The game's font and the faces that stand in for it: the colour emoji font, and a font for each script that the
/// game's lacks, found through the system's font configuration as they are first needed.
#pragma once

#include "text/Face.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace engine {

/// The game's own font, which also draws what no other font has: as a box.
inline constexpr uint8_t kGameFace = 0;

/// A character that is never seen, which a label skips and no font needs a glyph for.
bool isIgnorable(char32_t c);

class Font {
public:
    /// Throws, saying what it looked for, when the game's font is not installed.
    static Font& system();

    /// Of the game's font: every line is as high as its lines.
    float ascent() const;
    float lineHeight() const;

    /// The face that draws these code points, which a reader sees as one character. `previous` is the face of the
    /// character before, which a word in a script of another font keeps to where it can.
    uint8_t faceFor(std::u32string_view character, uint8_t previous);
    Face& face(uint8_t id) { return *mFaces[id]; }
    GlyphBitmap rasterise(const GlyphShape& shape);

    /// Notes a character that no font has a glyph for.
    void noteMissing(char32_t character) { mMissing.insert(character); }
    size_t missingCount() const { return mMissing.size(); }

private:
    Font();
    ~Font();

    bool covers(uint8_t face, std::u32string_view character) const;
    /// 0 where the system has no font with that character.
    uint8_t fallbackFor(char32_t character);

    FT_LibraryRec_* mLibrary = nullptr;
    std::vector<std::unique_ptr<Face>> mFaces;
    /// 0 where there is no colour font.
    uint8_t mEmoji = 0;
    std::unordered_map<char32_t, uint8_t> mFallbacks;
    std::unordered_set<char32_t> mMissing;
};

} // namespace engine

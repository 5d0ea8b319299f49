/*
 * Picks the face that draws each character, and hands each shape back to the face it names. Faces
 * are known by their index in one vector: the game font first, then the colour font if it opens,
 * then fallbacks, appended when a character first needs them. None is removed while the Font
 * lives, so an index stays good. Without the game font the constructor throws; the other faces can
 * be missing.
 */
#include "text/Font.h"

#include <unicode/uchar.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

constexpr const char* kGameFamily = "WenQuanYi Micro Hei";
constexpr char32_t kTextStyle = 0xFE0E;
constexpr char32_t kEmojiStyle = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;
constexpr char32_t kJoiner = 0x200D;

bool has(std::u32string_view text, char32_t c)
{
    return text.find(c) != text.npos;
}

/// As a phone draws it: a picture where the character asks for one, or is one unless told otherwise, or is a
/// sequence of pictures.
bool drawsAsPicture(std::u32string_view character)
{
    // Checked first, so that U+FE0E keeps even a character that is a picture by default as text.
    if (has(character, kTextStyle))
        return false;
    if (has(character, kEmojiStyle) || has(character, kKeycap))
        return true;
    // The character must not be empty, or there is no front to read.
    const auto base = UChar32(character.front());
    if (u_hasBinaryProperty(base, UCHAR_EMOJI_PRESENTATION))
        return true;
    const bool modified = std::ranges::any_of(character.substr(1), [](char32_t c) {
        return c == kJoiner || u_hasBinaryProperty(UChar32(c), UCHAR_EMOJI_MODIFIER);
    });
    // A joiner or skin tone alone is not enough: letters of some scripts are joined by U+200D too,
    // and must stay text.
    return modified && u_hasBinaryProperty(base, UCHAR_EXTENDED_PICTOGRAPHIC);
}

} // namespace

bool isIgnorable(char32_t c)
{
    return u_hasBinaryProperty(UChar32(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

Font& Font::system()
{
    static Font font;
    return font;
}

Font::Font()
{
    if (FT_Init_FreeType(&mLibrary) != 0)
        throw std::runtime_error("FreeType did not start");

    const auto game = fonts::family(kGameFamily);
    std::unique_ptr<Face> face = game ? Face::open(mLibrary, *game, false) : nullptr;
    if (!face) {
        // The destructor does not run when a constructor throws, so the library is let go here.
        FT_Done_FreeType(mLibrary);
        throw std::runtime_error(std::string("the font ") + kGameFamily + " is missing from the system's fonts");
    }
    mFaces.push_back(std::move(face));
    if (const auto emoji = fonts::colourEmoji()) {
        if (std::unique_ptr<Face> colour = Face::open(mLibrary, *emoji, true)) {
            // Never 0, as the game face already holds that index; 0 can therefore stand for having
            // no colour font.
            mEmoji = uint8_t(mFaces.size());
            mFaces.push_back(std::move(colour));
        }
    }
}

Font::~Font()
{
    // The faces must close before the library does, which would otherwise free them underneath.
    mFaces.clear();
    FT_Done_FreeType(mLibrary);
}

float Font::ascent() const
{
    return mFaces[kGameFace]->ascent();
}

float Font::lineHeight() const
{
    return mFaces[kGameFace]->lineHeight();
}

// The previous character's fallback is tried before the colour font and before a search, so a run
// of text keeps to one face where it can.
uint8_t Font::faceFor(std::u32string_view character, uint8_t previous)
{
    if (mEmoji != 0 && drawsAsPicture(character) && mFaces[mEmoji]->has(character.front()))
        return mEmoji;
    if (covers(kGameFace, character))
        return kGameFace;
    if (previous != kGameFace && previous != mEmoji && covers(previous, character))
        return previous;
    if (mEmoji != 0 && covers(mEmoji, character))
        return mEmoji;
    const auto visible = std::ranges::find_if_not(character, isIgnorable);
    return visible == character.end() ? kGameFace : fallbackFor(*visible);
}

GlyphBitmap Font::rasterise(const GlyphShape& shape)
{
    return shape.face < mFaces.size() ? mFaces[shape.face]->rasterise(shape) : GlyphBitmap{};
}

/// Invisible characters need no glyph: the shaper hides them.
bool Font::covers(uint8_t face, std::u32string_view character) const
{
    return std::ranges::all_of(character, [&](char32_t c) { return isIgnorable(c) || mFaces[face]->has(c); });
}

uint8_t Font::fallbackFor(char32_t character)
{
    // The game face is entered before the search, so a character that no font covers, or whose
    // file does not open, is remembered too and not searched for again.
    const auto [entry, isNew] = mFallbacks.try_emplace(character, kGameFace);
    if (!isNew)
        return entry->second;
    const auto file = fonts::covering(character);
    if (!file)
        return kGameFace;
    // Many characters share a file: each is opened once.
    const auto open = std::ranges::find(mFaces, *file, [](const auto& face) { return face->file(); });
    if (open != mFaces.end()) {
        entry->second = uint8_t(open - mFaces.begin());
    } else if (mFaces.size() <= std::numeric_limits<uint8_t>::max()) {
        // At most 255 faces are open here, so the new index fits its byte. Once there are 256,
        // characters that need another file keep the game face.
        if (std::unique_ptr<Face> face = Face::open(mLibrary, *file, false)) {
            entry->second = uint8_t(mFaces.size());
            mFaces.push_back(std::move(face));
        }
    }
    return entry->second;
}

} // namespace engine

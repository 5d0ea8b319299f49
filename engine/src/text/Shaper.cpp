#include "text/Shaper.h"

#include "text/Font.h"

#include <hb.h>
#include <unicode/utf16.h>

#include <memory>

namespace engine {
namespace {

/// The game's texts were fitted to its font's widths without kerning, which it only has for its Latin letters.
const hb_feature_t kNoKerning{HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

struct BufferFree {
    void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};

hb_buffer_t* sharedBuffer()
{
    static const std::unique_ptr<hb_buffer_t, BufferFree> buffer(hb_buffer_create());
    hb_buffer_clear_contents(buffer.get());
    return buffer.get();
}

char32_t characterAt(std::u16string_view text, uint32_t at)
{
    UChar32 c = 0;
    U16_GET(text.data(), 0, at, text.size(), c);
    return char32_t(c);
}

/// Whether anything of the text shows.
bool shows(std::u16string_view text, uint32_t start, uint32_t end)
{
    for (uint32_t i = start; i < end;) {
        UChar32 c = 0;
        U16_NEXT(text.data(), i, end, c);
        if (!isIgnorable(char32_t(c)))
            return true;
    }
    return false;
}

void shape(std::u16string_view text, const Run& run, Face& face, hb_buffer_t* buffer)
{
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.data()), int(text.size()), run.start,
                        int(run.end - run.start));
    hb_buffer_set_direction(buffer, run.level % 2 == 1 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    if (run.script)
        hb_buffer_set_script(buffer, hb_script_from_string(run.script, -1));
    hb_buffer_guess_segment_properties(buffer);
    // Each character keeps its own cluster where the font does not join it to others, so that the glyphs of
    // invisible ones can be told apart and dropped.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_buffer_set_flags(buffer, hb_buffer_flags_t((run.start == 0 ? HB_BUFFER_FLAG_BOT : 0) |
                                                  (run.end == text.size() ? HB_BUFFER_FLAG_EOT : 0)));
    const bool gameFace = run.face == kGameFace;
    hb_shape(face.shaper(), buffer, gameFace ? &kNoKerning : nullptr, gameFace ? 1 : 0);
}

} // namespace

void shapeRun(std::u16string_view text, const Run& run, std::span<const uint32_t> characters,
              ShapedParagraph& paragraph)
{
    Font& font = Font::system();
    Face& face = font.face(run.face);
    hb_buffer_t* buffer = sharedBuffer();
    shape(text, run, face, buffer);

    std::vector<Piece> pieces(characters.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        const uint32_t end = i + 1 < characters.size() ? characters[i + 1] : run.end;
        Piece& piece = pieces[i];
        piece = {.start = characters[i], .level = run.level};
        piece.space = end == piece.start + 1 && text[piece.start] == u' ';
        piece.visible = !piece.space && shows(text, piece.start, end);
    }

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    for (unsigned i = 0; i < count; ++i) {
        const uint32_t cluster = infos[i].cluster;
        Piece& piece = pieces[size_t(std::ranges::upper_bound(characters, cluster) - characters.begin()) - 1];
        const char32_t source = characterAt(text, cluster);
        if (piece.space) {
            piece.advance += face.toEms(positions[i].x_advance);
            continue;
        }
        if (!piece.visible || isIgnorable(source))
            continue;
        ShapedGlyph glyph{infos[i].codepoint, run.face, face.colour()};
        // A colour font's bitmaps set their own width, and are never moved.
        if (face.colour()) {
            glyph.advance = face.bitmapAdvance(glyph.index);
        } else {
            glyph.offset = {face.toEms(positions[i].x_offset), face.toEms(positions[i].y_offset)};
            glyph.advance = face.toEms(positions[i].x_advance);
        }
        if (glyph.index == 0)
            font.noteMissing(source);
        // The glyphs of one character come one after another, in either direction.
        if (piece.glyphCount == 0)
            piece.firstGlyph = uint32_t(paragraph.glyphs.size());
        ++piece.glyphCount;
        piece.advance += glyph.advance;
        paragraph.glyphs.push_back(glyph);
    }
    paragraph.pieces.insert(paragraph.pieces.end(), pieces.begin(), pieces.end());
}

} // namespace engine

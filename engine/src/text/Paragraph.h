/// A paragraph of text, shaped: the pieces that a line may hold, each measured, and the glyphs that draw them. It
/// depends on the text alone, so one serves every label that shows that text, at any size or width.
#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// Lengths in ems.
struct ShapedGlyph {
    uint32_t index = 0;
    uint8_t face = 0;
    bool colour = false;
    /// From the pen, y up.
    Vec2 offset;
    float advance = 0;
};

/// The least that is laid out whole: a character as a reader sees it, or more where the font joins several.
struct Piece {
    /// Where it starts in the paragraph, in code units of UTF-16.
    uint32_t start = 0;
    uint32_t firstGlyph = 0;
    uint32_t glyphCount = 0;
    /// Ems, in the order the pieces are read. Bold adds to it.
    float advance = 0;
    /// Of embedding, as bidi counts them: odd runs right to left.
    uint8_t level = 0;
    /// A space or a tab, which draws nothing and may hang past the end of a line.
    bool space = false;
    bool tab = false;
    /// Neither a space nor a character that is never seen.
    bool visible = false;
    /// A line may start with it.
    bool breakBefore = false;
};

struct ShapedParagraph {
    /// In the order they are read.
    std::vector<Piece> pieces;
    std::vector<ShapedGlyph> glyphs;
    uint8_t level = 0;
    /// Some of it runs right to left, so that lines need reordering.
    bool bidirectional = false;
};

/// Text with no line feed, as UTF-8; what is broken draws as best it can. Recent paragraphs are remembered, so a
/// label that changes its text back and forth, as a countdown or a score does, shapes each only once.
std::shared_ptr<const ShapedParagraph> shapeParagraph(std::string_view text);

} // namespace engine

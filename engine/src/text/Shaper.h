/// Shapes runs of text in one face, direction and script into pieces and glyphs.
#pragma once

#include "text/Paragraph.h"

#include <span>
#include <string_view>

namespace engine {

/// Code units of UTF-16, in a paragraph's text.
struct Run {
    uint32_t start = 0;
    uint32_t end = 0;
    uint8_t face = 0;
    uint8_t level = 0;
    /// The script's ISO 15924 tag, or none where it is common to all.
    const char* script = nullptr;
};

/// Appends the run's pieces to the paragraph, one for each character as a reader sees it, in the order they are read.
/// `characters` are where those start, from the run's start. The text around the run is the shaper's context, so that
/// a word joins as it would whole.
void shapeRun(std::u16string_view text, const Run& run, std::span<const uint32_t> characters,
              ShapedParagraph& paragraph);

} // namespace engine

/// Breaks text into lines and places its glyphs, in design units.
#pragma once

#include "engine/Label.h"

namespace engine {

struct TextStyle {
    float fontSize = 0;
    Size box;
    float shrinkWidth = 0;
    float outline = 0;
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;
    bool bold = false;
    bool breaksAnywhere = false;
};

struct PlacedGlyph {
    uint32_t index = 0;
    uint8_t face = 0;
    /// Drawn in its own colours.
    bool colour = false;
    /// On the baseline.
    Vec2 pen;
};

struct TextLayout {
    /// Works out the members below from the style.
    void arrange(std::string_view text);

    TextStyle style;

    Size size;
    /// Below 1 where the text had to shrink. The size and the pens already allow for it.
    float scale = 1;
    std::vector<PlacedGlyph> glyphs;
};

} // namespace engine

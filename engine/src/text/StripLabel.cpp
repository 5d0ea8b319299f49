/*
 * Draws text from a texture that holds equally wide glyphs side by side in character order.
 * Measuring and drawing both ask the same lookup which characters have a glyph, and skip the
 * others without a gap, so the size matches what is drawn. The size is worked out again when the
 * strip is replaced.
 */
#include "engine/Label.h"

#include "render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

/// Where the character's glyph starts in the strip, in pixels.
std::optional<float> offsetOf(const GlyphStrip& strip, char character)
{
    const int index = uint8_t(character) - uint8_t(strip.firstCharacter);
    const float offset = float(index) * strip.glyphSize.width;
    // A last glyph that is cut off still counts if at least half of it is there. With glyphs 10
    // wide on a texture of 98, index 9 passes (95) and index 10 does not (105).
    if (!strip.texture || index < 0 || offset + strip.glyphSize.width / 2 > strip.texture->size().width)
        return std::nullopt;
    return offset;
}

} // namespace

StripLabel::StripLabel(GlyphStrip strip) : mStrip(std::move(strip))
{
    layOut();
}

void StripLabel::setStrip(GlyphStrip strip)
{
    mStrip = std::move(strip);
    layOut();
}

void StripLabel::layOut()
{
    const auto count = std::ranges::count_if(text(), [this](char c) { return offsetOf(mStrip, c).has_value(); });
    setSize({float(count) * mStrip.glyphSize.width, mStrip.glyphSize.height});
}

void StripLabel::draw(Renderer& renderer, const Transform& transform)
{
    if (!renderer.isDrawing() || !mStrip.texture)
        return;

    const Size whole = mStrip.texture->size();
    const Color color = premultiplied(shownColor());
    Rect box({}, mStrip.glyphSize);
    for (const char character : text()) {
        if (const auto offset = offsetOf(mStrip, character)) {
            const Rect uv(*offset / whole.width, 0, box.width / whole.width, box.height / whole.height);
            renderer.drawRect(Paint::of(*this, mStrip.texture.get()), transform, box, uv, color);
            box.x += box.width;
        }
    }
}

} // namespace engine

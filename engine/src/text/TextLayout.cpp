#include "text/TextLayout.h"

#include "text/Font.h"
#include "text/Paragraph.h"

#include <unicode/ubidi.h>

#include <algorithm>
#include <numeric>
#include <span>

namespace engine {
namespace {

/// Lets text fit a width that was measured from it.
constexpr float kFitTolerance = 0.01f;
constexpr float kSpacesInTab = 4;

struct Line {
    const ShapedParagraph* paragraph;
    std::span<const Piece> pieces;
};

/// In ems.
float advanceOf(const Piece& piece, const TextStyle& style)
{
    const bool widens = style.bold && (piece.visible || piece.space);
    return piece.advance + (widens ? kBoldWidening * (piece.tab ? kSpacesInTab : 1) : 0);
}

/// How many pieces go on the line: at least one that shows. Spaces may hang over the edge.
size_t lineLength(std::span<const Piece> pieces, float room, const TextStyle& style)
{
    float width = 0;
    size_t lastBreak = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        width += advanceOf(piece, style) * style.fontSize;
        if (i == 0 || !piece.visible)
            continue;
        if (style.breaksAnywhere || piece.breakBefore)
            lastBreak = i;
        if (width > room + kFitTolerance)
            return lastBreak > 0 ? lastBreak : i;
    }
    return pieces.size();
}

/// Each paragraph gives one line at least, and more where it wraps.
void addLines(const ShapedParagraph& paragraph, const TextStyle& style, std::vector<Line>& lines)
{
    const float room = style.box.width > 0 ? style.box.width - 2 * style.outline : INFINITY;
    std::span<const Piece> pieces = paragraph.pieces;
    do {
        std::span<const Piece> line = pieces.first(lineLength(pieces, room, style));
        pieces = pieces.subspan(line.size());
        if (!pieces.empty()) {
            while (!line.empty() && (line.back().space || !line.back().visible))
                line = line.first(line.size() - 1);
        }
        lines.push_back({&paragraph, line});
    } while (!pieces.empty());
}

float widthOf(const Line& line, const TextStyle& style)
{
    float width = 0;
    for (const Piece& piece : line.pieces)
        width += advanceOf(piece, style) * style.fontSize;
    return width;
}

/// The pieces from left to right. Spaces at the end of a line go with the paragraph's own direction.
std::vector<int32_t> visualOrder(const Line& line)
{
    std::vector<int32_t> order(line.pieces.size());
    if (!line.paragraph->bidirectional) {
        std::iota(order.begin(), order.end(), 0);
        return order;
    }
    std::vector<UBiDiLevel> levels;
    for (const Piece& piece : line.pieces)
        levels.push_back(piece.level);
    for (size_t i = levels.size(); i > 0 && !line.pieces[i - 1].visible; --i)
        levels[i - 1] = line.paragraph->level;
    ubidi_reorderVisual(levels.data(), int32_t(levels.size()), order.data());
    return order;
}

/// Both alignments count start, centre, end; a paragraph that runs right to left starts at the right.
float shareOfSlack(auto alignment, bool rightToLeft = false)
{
    const float share = float(alignment) / 2;
    return rightToLeft ? 1 - share : share;
}

} // namespace

void TextLayout::arrange(std::string_view text)
{
    std::vector<std::shared_ptr<const ShapedParagraph>> paragraphs;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        paragraphs.push_back(shapeParagraph(text.substr(start, end - start)));
        start = end + 1;
    }
    // A text of nothing but invisible characters takes no room.
    const bool shows = paragraphs.size() > 1 || std::ranges::any_of(paragraphs.front()->pieces, [](const Piece& piece) {
                           return piece.visible || piece.space;
                       });
    std::vector<Line> lines;
    for (const auto& paragraph : paragraphs) {
        if (shows)
            addLines(*paragraph, style, lines);
    }

    const float lineHeight = Font::system().lineHeight() * style.fontSize;
    const float border = lines.empty() ? 0 : 2 * style.outline;
    Size natural(border, border + lineHeight * float(lines.size()));
    for (const Line& line : lines)
        natural.width = std::max(natural.width, border + widthOf(line, style));
    scale = style.shrinkWidth > 0 && natural.width > style.shrinkWidth ? style.shrinkWidth / natural.width : 1;
    size = {style.box.width > 0 ? style.box.width : natural.width * scale,
            style.box.height > 0 ? style.box.height : natural.height * scale};

    // Text too tall for its box starts at the top, and loses the lines that lie mostly below.
    const float slack = size.height - natural.height * scale;
    float top = size.height - style.outline * scale -
                (lines.size() > 1 ? std::max(slack, 0.0f) : slack) * shareOfSlack(style.vertical);
    const float em = style.fontSize * scale;
    const float ascent = Font::system().ascent() * style.fontSize * scale;
    glyphs.clear();
    for (const Line& line : lines) {
        const float share = shareOfSlack(style.horizontal, line.paragraph->level % 2 == 1);
        float x = (size.width - (border + widthOf(line, style)) * scale) * share + style.outline * scale;
        const float baseline = top - ascent;
        for (const int32_t logical : visualOrder(line)) {
            const Piece& piece = line.pieces[size_t(logical)];
            const float end = x + advanceOf(piece, style) * style.fontSize * scale;
            for (uint32_t i = piece.firstGlyph; i < piece.firstGlyph + piece.glyphCount; ++i) {
                const ShapedGlyph& glyph = line.paragraph->glyphs[i];
                glyphs.push_back({glyph.index, glyph.face, glyph.colour, Vec2(x, baseline) + glyph.offset * em});
                x += glyph.advance * em;
            }
            x = end;
        }
        top -= lineHeight * scale;
        if (top < lineHeight * scale / 2)
            break;
    }
}

} // namespace engine

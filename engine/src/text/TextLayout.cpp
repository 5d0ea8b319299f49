#include "text/TextLayout.h"

#include "text/Font.h"
#include "text/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

constexpr char32_t kFirstIdeographic = 0x2E80;
constexpr std::u32string_view kNeverStartsLine = U"，。、！？：；）】》」』…,.!?:;)%";
constexpr std::u32string_view kNeverEndsLine = U"（【《「『(";
/// Lets text fit a width that was measured from it.
constexpr float kFitTolerance = 0.01f;
/// Letters keep their tabs, which line up no columns but should look wider than a space.
constexpr float kSpacesInTab = 4;
constexpr char32_t kFirstTag = 0xE0000;
constexpr char32_t kLastTag = 0xE007F;

struct Letter {
    char32_t character;
    uint32_t index;
    bool colour;
    /// Against the letter before; not applied at the start of a line.
    float kerning;
    float advance;
};

using Line = std::span<const Letter>;

/// Control characters, zero-width marks and joiners, variation selectors, the byte order mark, and the tags that
/// spell out a flag's region.
bool isInvisible(char32_t c)
{
    return (c < ' ' && c != '\n') || c == 0x7F || (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F) ||
           c == 0xFEFF || (c >= kFirstTag && c <= kLastTag);
}

std::vector<Letter> lettersOf(std::string_view text, const TextStyle& style)
{
    Font& font = Font::system();
    std::vector<Letter> letters;
    letters.reserve(text.size());
    while (!text.empty()) {
        char32_t character = utf8::take(text);
        const float widths = character == '\t' ? kSpacesInTab : 1;
        if (character == '\t')
            character = ' ';
        if (isInvisible(character))
            continue;
        const auto [index, advance, colour] = font.metrics(character);
        // The emoji font's glyphs have no kerning against the system font's.
        const bool kerns = !letters.empty() && !colour && !letters.back().colour;
        const float kerning = kerns ? font.kerning(letters.back().index, index) : 0;
        letters.push_back({character, index, colour, kerning * style.fontSize,
                           (advance + (style.bold ? kBoldWidening : 0)) * widths * style.fontSize});
    }
    return letters;
}

bool mayBreakBetween(char32_t before, char32_t after)
{
    if (before == ' ')
        return true;
    return std::max(before, after) >= kFirstIdeographic && kNeverStartsLine.find(after) == kNeverStartsLine.npos &&
           kNeverEndsLine.find(before) == kNeverEndsLine.npos;
}

/// How many letters go on the line: at least one, unless a line feed comes first. Spaces may hang over the edge.
size_t lineLength(Line letters, float room, bool breaksAnywhere)
{
    float width = 0;
    size_t lastBreak = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        const Letter& letter = letters[i];
        if (letter.character == '\n')
            return i;
        width += letter.advance + (i > 0 ? letter.kerning : 0);
        if (i == 0 || letter.character == ' ')
            continue;
        if (breaksAnywhere || mayBreakBetween(letters[i - 1].character, letter.character))
            lastBreak = i;
        if (width > room + kFitTolerance)
            return lastBreak > 0 ? lastBreak : i;
    }
    return letters.size();
}

std::vector<Line> linesOf(Line letters, const TextStyle& style)
{
    const float room = style.box.width > 0 ? style.box.width - 2 * style.outline : INFINITY;
    std::vector<Line> lines;
    for (bool more = !letters.empty(); more;) {
        Line line = letters.first(lineLength(letters, room, style.breaksAnywhere));
        letters = letters.subspan(line.size());
        more = !letters.empty();
        if (more && letters.front().character == '\n') {
            letters = letters.subspan(1);
        } else if (more) {
            while (!line.empty() && line.back().character == ' ')
                line = line.first(line.size() - 1);
        }
        lines.push_back(line);
    }
    return lines;
}

float widthOf(Line line)
{
    float width = line.empty() ? 0 : -line.front().kerning;
    for (const Letter& letter : line)
        width += letter.kerning + letter.advance;
    return width;
}

/// Both alignments count start, centre, end.
float shareOfSlack(auto alignment)
{
    return float(alignment) / 2;
}

} // namespace

void TextLayout::arrange(std::string_view text)
{
    const std::vector<Letter> letters = lettersOf(text, style);
    const std::vector<Line> lines = linesOf(letters, style);
    const float lineHeight = Font::system().lineHeight() * style.fontSize;
    const float border = lines.empty() ? 0 : 2 * style.outline;

    Size natural(border, border + lineHeight * float(lines.size()));
    for (const Line line : lines)
        natural.width = std::max(natural.width, border + widthOf(line));
    scale = style.shrinkWidth > 0 && natural.width > style.shrinkWidth ? style.shrinkWidth / natural.width : 1;
    size = {style.box.width > 0 ? style.box.width : natural.width * scale,
            style.box.height > 0 ? style.box.height : natural.height * scale};

    // Text too tall for its box starts at the top, and loses the lines that lie mostly below.
    const float slack = size.height - natural.height * scale;
    float top = size.height - style.outline * scale -
                (lines.size() > 1 ? std::max(slack, 0.0f) : slack) * shareOfSlack(style.vertical);
    glyphs.clear();
    for (const Line line : lines) {
        const float left = (size.width - (border + widthOf(line)) * scale) * shareOfSlack(style.horizontal);
        Vec2 pen(left + style.outline * scale, top - Font::system().ascent() * style.fontSize * scale);
        for (const Letter& letter : line) {
            if (&letter != &line.front())
                pen.x += letter.kerning * scale;
            if (letter.character != ' ')
                glyphs.push_back({letter.index, letter.colour, pen});
            pen.x += letter.advance * scale;
        }
        top -= lineHeight * scale;
        if (top < lineHeight * scale / 2)
            break;
    }
}

} // namespace engine

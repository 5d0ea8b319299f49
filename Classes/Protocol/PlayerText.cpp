#include "PlayerText.h"

#include "InvisibleMarks.h"
#include "velk/UTF8Util.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace PlayerText {
namespace {

/// Unicode gives them no property of a space, yet no font draws anything for them.
constexpr char32_t kBlankBraillePattern = 0x2800;
constexpr char32_t kObjectReplacement = 0xFFFC;

/// The two blocks of control characters, and the line and paragraph separators, which break lines as they do.
bool isControl(char32_t c)
{
    const int8_t kind = u_charType(UChar32(c));
    return kind == U_CONTROL_CHAR || kind == U_LINE_SEPARATOR || kind == U_PARAGRAPH_SEPARATOR;
}

/// The spaces of every width.
bool isSpace(char32_t c)
{
    return u_charType(UChar32(c)) == U_SPACE_SEPARATOR;
}

/// Refuses what no encoder writes: cut sequences, stray continuation bytes, longer forms than a character needs,
/// surrogates and numbers beyond Unicode.
std::optional<std::u32string> decode(std::string_view text)
{
    return velk::UTF8Util::GetShared().toUnicodeIfWellFormed(text);
}

/// Shown as a gap: the spaces, and the symbols that fonts draw as an empty cell.
bool looksBlank(char32_t c)
{
    return isSpace(c) || c == kBlankBraillePattern || c == kObjectReplacement;
}

/// What a letter may hold beside one line's characters.
bool isLetterLayout(char32_t c)
{
    return c == U'\n' || c == U'\t';
}

} // namespace

Fault faultOf(std::string_view text, Lines lines)
{
    const std::optional<std::u32string> characters = decode(text);
    if (!characters)
        return kNotUtf8;
    const auto allowed = [lines](char32_t c) { return lines == Lines::Several && isLetterLayout(c); };
    if (std::ranges::any_of(*characters, [&](char32_t c) { return isControl(c) && !allowed(c); }))
        return kControlCharacter;
    if (firstStrayInvisible(*characters) != std::u32string::npos)
        return kInvisibleCharacter;
    if (std::ranges::all_of(*characters, [&](char32_t c) { return looksBlank(c) || allowed(c); }))
        return kBlank;
    if (lines == Lines::One && (isSpace(characters->front()) || isSpace(characters->back())))
        return kSpacesAtEnds;
    return kFine;
}

bool isFault(uint8_t result)
{
    return result >= kNotUtf8 && result <= kSpacesAtEnds;
}

std::string trimmed(std::string_view text)
{
    const std::optional<std::u32string> characters = decode(text);
    if (!characters)
        return std::string(text);
    const auto first = std::ranges::find_if_not(*characters, isSpace);
    const auto last = std::find_if_not(characters->rbegin(), characters->rend(), isSpace).base();
    if (first >= last)
        return {};
    return velk::UTF8Util::GetShared().fromUnicode(std::u32string_view(first, last));
}

std::string withLineFeeds(std::string_view text)
{
    std::string lines;
    lines.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r')
            lines += text[at];
        else if (at + 1 == text.size() || text[at + 1] != '\n')
            lines += '\n';
    }
    return lines;
}

std::u32string cutToCharacters(std::u32string_view line, size_t most)
{
    if (line.size() <= most)
        return std::u32string(line);

    const icu::UnicodeString text =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(line.data()), int32_t(line.size()));
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    const int32_t limit = text.moveIndex32(0, int32_t(most));
    if (U_FAILURE(status))
        return std::u32string(line.substr(0, most));
    characters->setText(text);
    const int32_t end = characters->isBoundary(limit) ? limit : std::max(characters->preceding(limit), 0);
    return std::u32string(line.substr(0, size_t(text.countChar32(0, end))));
}

} // namespace PlayerText

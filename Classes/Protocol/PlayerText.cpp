#include "PlayerText.h"

#include "Characters.h"
#include "InvisibleMarks.h"
#include "velk/UTF8Util.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <iterator>
#include <optional>

namespace PlayerText {
namespace {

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

std::u32string_view withoutSpacesAtEnds(std::u32string_view text)
{
    const auto first = std::ranges::find_if_not(text, isSpace);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
    return first < last ? std::u32string_view(first, last) : std::u32string_view();
}

/// What a letter may hold beside one line's characters.
bool isLetterLayout(char32_t c)
{
    return c == U'\n' || c == U'\t';
}

/// Unicode gives them no property of a space, yet no font draws anything for them.
constexpr char32_t kBlankBraillePattern = 0x2800;
constexpr char32_t kObjectReplacement = 0xFFFC;

} // namespace

bool looksBlank(char32_t c)
{
    return u_isUWhiteSpace(UChar32(c)) || c == kBlankBraillePattern || c == kObjectReplacement;
}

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
    return velk::UTF8Util::GetShared().fromUnicode(withoutSpacesAtEnds(*characters));
}

std::string lineToSend(std::string_view typed, size_t most)
{
    const std::optional<std::u32string> characters = decode(typed);
    if (!characters)
        return std::string(typed);
    // A cut may leave a space before the character that it took away.
    const std::u32string cut = cutToCharacters(withoutSpacesAtEnds(*characters), most);
    return velk::UTF8Util::GetShared().fromUnicode(withoutSpacesAtEnds(cut));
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
    const std::vector<size_t> ends = characterEnds(line);
    const auto past = std::ranges::upper_bound(ends, most);
    std::u32string kept(line.substr(0, past == ends.begin() ? 0 : *std::prev(past)));
    // What joins the last kept character to the first cut one, such as a joiner, joins it to nothing now.
    while (!kept.empty() && firstStrayInvisible(kept) == kept.size() - 1)
        kept.pop_back();
    return kept;
}

} // namespace PlayerText

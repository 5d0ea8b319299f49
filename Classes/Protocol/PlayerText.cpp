#include "PlayerText.h"

#include <algorithm>
#include <array>
#include <optional>

namespace PlayerText {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

constexpr bool within(char32_t c, const auto& ranges)
{
    return std::ranges::any_of(ranges, [c](const Range& r) { return c >= r.first && c <= r.last; });
}

/// The two blocks of control characters, and the line and paragraph separators, which break lines as they do.
constexpr std::array<Range, 3> kControls{{{0x00, 0x1F}, {0x7F, 0x9F}, {0x2028, 0x2029}}};

/// The format characters, and the fillers and selectors that are drawn as nothing.
constexpr std::array<Range, 24> kInvisibles{{
    {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x08E2, 0x08E2},   {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
}};

/// The spaces of every width.
constexpr std::array<Range, 6> kSpaces{
    {{0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x1680, 0x1680}, {0x2000, 0x200A}, {0x202F, 0x202F}, {0x205F, 0x205F}}};
constexpr char32_t kIdeographicSpace = 0x3000;

bool isControl(char32_t c)
{
    return within(c, kControls);
}

bool isInvisible(char32_t c)
{
    return within(c, kInvisibles);
}

bool isSpace(char32_t c)
{
    return c == kIdeographicSpace || within(c, kSpaces);
}

struct Form {
    uint8_t leadMask;
    uint8_t lead;
    int continuations;
    char32_t least;
};

constexpr std::array<Form, 4> kForms{
    {{0x80, 0x00, 0, 0}, {0xE0, 0xC0, 1, 0x80}, {0xF0, 0xE0, 2, 0x800}, {0xF8, 0xF0, 3, 0x10000}}};
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr Range kSurrogates{0xD800, 0xDFFF};

/// Refuses what no encoder writes: cut sequences, stray continuation bytes, longer forms than a character needs,
/// surrogates and numbers beyond Unicode.
std::optional<std::u32string> decode(std::string_view text)
{
    std::u32string characters;
    for (size_t at = 0; at < text.size();) {
        const auto lead = uint8_t(text[at++]);
        const auto form = std::ranges::find_if(kForms, [lead](const Form& f) { return (lead & f.leadMask) == f.lead; });
        if (form == kForms.end() || text.size() - at < size_t(form->continuations))
            return std::nullopt;
        char32_t c = lead & uint8_t(~form->leadMask);
        for (int i = 0; i < form->continuations; ++i) {
            const auto next = uint8_t(text[at++]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = c << 6 | (next & 0x3F);
        }
        if (c < form->least || c > kLastCodePoint || (c >= kSurrogates.first && c <= kSurrogates.last))
            return std::nullopt;
        characters += c;
    }
    return characters;
}

} // namespace

Fault faultOf(std::string_view text, Lines lines)
{
    const std::optional<std::u32string> characters = decode(text);
    if (!characters)
        return kNotUtf8;
    const auto allowed = [lines](char32_t c) { return lines == Lines::Several && c == U'\n'; };
    if (std::ranges::any_of(*characters, [&](char32_t c) { return isControl(c) && !allowed(c); }))
        return kControlCharacter;
    if (std::ranges::any_of(*characters, isInvisible))
        return kInvisibleCharacter;
    if (std::ranges::all_of(*characters, [&](char32_t c) { return isSpace(c) || allowed(c); }))
        return kBlank;
    if (isSpace(characters->front()) || isSpace(characters->back()))
        return kSpacesAtEnds;
    return kFine;
}

bool isFault(uint8_t result)
{
    return result >= kNotUtf8 && result <= kSpacesAtEnds;
}

} // namespace PlayerText

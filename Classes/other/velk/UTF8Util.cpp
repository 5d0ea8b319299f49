/*
 * Converts between UTF-8 and UTF-32 with ICU's macros. Both decoding methods share one loop and
 * differ in the callback, which either accepts a replacement or ends the decoding. The shared
 * object has no state.
 */
#include "velk/UTF8Util.h"

#include <unicode/utf8.h>

namespace velk {
namespace {

constexpr UChar32 kLastCharacter = 0x10FFFF;

/// ICU's decoder takes the maximal subpart of an ill-formed sequence, as Unicode recommends; `onReplacement` learns of
/// each one and may stop the decoding by returning false.
template <typename OnReplacement>
bool decode(std::string_view text, std::u32string& characters, OnReplacement onReplacement)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = int32_t(text.size());
    // There are never more characters than bytes, so this one reservation is enough.
    characters.reserve(text.size());
    for (int32_t at = 0; at < length;) {
        UChar32 c = 0;
        // Moves `at` past what it read, which is at least one byte, and makes c negative for an
        // ill-formed sequence.
        U8_NEXT(bytes, at, length, c);
        if (c < 0) {
            if (!onReplacement())
                return false;
            c = UTF8Util::kReplacement;
        }
        characters += char32_t(c);
    }
    return true;
}

} // namespace

const UTF8Util& UTF8Util::GetShared()
{
    static const UTF8Util shared;
    return shared;
}

std::u32string UTF8Util::toUnicode(std::string_view text) const
{
    std::u32string characters;
    decode(text, characters, [] { return true; });
    return characters;
}

std::optional<std::u32string> UTF8Util::toUnicodeIfWellFormed(std::string_view text) const
{
    std::u32string characters;
    // Stopping in the callback, not searching the result for U+FFFD, lets a text that really
    // contains that character pass.
    if (!decode(text, characters, [] { return false; }))
        return std::nullopt;
    return characters;
}

std::string UTF8Util::fromUnicode(std::u32string_view units) const
{
    std::string text;
    text.reserve(units.size());
    for (const char32_t unit : units) {
        const auto c = UChar32(unit);
        // The append macro below checks nothing, so bad units must be replaced first. Those above
        // 0x7FFFFFFF turn negative in the cast, hence the lower bound.
        const UChar32 character = c >= 0 && c <= kLastCharacter && !U_IS_SURROGATE(c) ? c : UChar32(kReplacement);
        uint8_t bytes[U8_MAX_LENGTH];
        int32_t length = 0;
        U8_APPEND_UNSAFE(bytes, length, character);
        text.append(reinterpret_cast<const char*>(bytes), size_t(length));
    }
    return text;
}

} // namespace velk

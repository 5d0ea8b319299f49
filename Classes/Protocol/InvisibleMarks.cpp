#include "InvisibleMarks.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

namespace PlayerText {
namespace {

constexpr char32_t kZeroWidthNonJoiner = 0x200C;
constexpr char32_t kZeroWidthJoiner = 0x200D;
/// The two selectors that ask for an emoji drawn as text, or in colour.
constexpr char32_t kTextStyle = 0xFE0E;
constexpr char32_t kEmojiStyle = 0xFE0F;

/// The flag of a country's part is a black flag, the part's code in tag letters and digits, and this.
constexpr char32_t kCancelTag = 0xE007F;
constexpr char32_t kFirstTagDigit = 0xE0030;
constexpr char32_t kLastTagDigit = 0xE0039;
constexpr char32_t kFirstTagLetter = 0xE0061;
constexpr char32_t kLastTagLetter = 0xE007A;
/// A region's two letters or three digits, and up to four letters or digits for its part. Longer runs of tags are
/// no flag, only a text that nobody sees.
constexpr size_t kLongestTagCode = 7;

/// The combining class of the marks that take the vowel off a consonant.
constexpr uint8_t kViramaClass = 9;

bool has(char32_t c, UProperty property)
{
    return u_hasBinaryProperty(UChar32(c), property) != 0;
}

bool isLetterOrMark(char32_t c)
{
    return (U_GET_GC_MASK(UChar32(c)) & (U_GC_L_MASK | U_GC_M_MASK)) != 0;
}

bool isIndic(char32_t c)
{
    return u_getIntPropertyValue(UChar32(c), UCHAR_INDIC_SYLLABIC_CATEGORY) != U_INSC_OTHER;
}

/// A combining mark, such as an Arabic vowel sign, that leaves the joining to the letter that it sits on.
bool isPlainMark(char32_t c)
{
    return (U_GET_GC_MASK(UChar32(c)) & U_GC_M_MASK) != 0 && !isIndic(c);
}

/// A letter that takes another shape beside its neighbours, as in Arabic, Syriac or Mongolian, or that stacks with
/// them into conjuncts, as in the scripts of India and South-East Asia: there a joiner or a non-joiner changes how a
/// word is written.
bool shapesWithNeighbours(char32_t c)
{
    if (!isLetterOrMark(c))
        return false;
    const auto joining = UJoiningType(u_getIntPropertyValue(UChar32(c), UCHAR_JOINING_TYPE));
    return (joining != U_JT_NON_JOINING && joining != U_JT_TRANSPARENT) || isIndic(c);
}

/// Between two letters of such a word, the first perhaps with its vowel signs; or after a virama, where a joiner
/// asks for a consonant's half or final form and may end the word.
bool joinsWithinWord(std::u32string_view text, size_t at)
{
    if (at == 0)
        return false;
    if (u_getCombiningClass(UChar32(text[at - 1])) == kViramaClass)
        return true;
    size_t before = at - 1;
    while (before > 0 && isPlainMark(text[before]))
        --before;
    return at + 1 < text.size() && shapesWithNeighbours(text[before]) && shapesWithNeighbours(text[at + 1]);
}

/// Between two pictographs of one emoji, the first perhaps in colour or with a skin tone: a family, a rainbow flag.
bool joinsEmoji(std::u32string_view text, size_t at)
{
    if (at == 0 || at + 1 >= text.size())
        return false;
    size_t before = at - 1;
    if (before > 0 && (text[before] == kEmojiStyle || has(text[before], UCHAR_EMOJI_MODIFIER)))
        --before;
    return has(text[before], UCHAR_EXTENDED_PICTOGRAPHIC) && has(text[at + 1], UCHAR_EXTENDED_PICTOGRAPHIC);
}

/// Right after the character whose variant it picks, alone: an emoji's style, an ideograph's registered form or a
/// Mongolian letter's form.
bool selectsVariant(std::u32string_view text, size_t at)
{
    if (at == 0 || !has(text[at], UCHAR_VARIATION_SELECTOR))
        return false;
    const char32_t base = text[at - 1];
    if (text[at] == kTextStyle || text[at] == kEmojiStyle)
        return has(base, UCHAR_EMOJI);
    if (!isLetterOrMark(base))
        return false;
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(UChar32(base), &status);
    return U_SUCCESS(status) && (script == USCRIPT_HAN || script == USCRIPT_MONGOLIAN);
}

bool isTagCode(char32_t c)
{
    return (c >= kFirstTagDigit && c <= kLastTagDigit) || (c >= kFirstTagLetter && c <= kLastTagLetter);
}

/// Past the end of the tags of a pictograph that begin here, a flag's code and its end; or 0 when there are none.
size_t tagSequenceEnd(std::u32string_view text, size_t at)
{
    if (at == 0 || !has(text[at - 1], UCHAR_EXTENDED_PICTOGRAPHIC))
        return 0;
    size_t end = at;
    while (end < text.size() && end - at < kLongestTagCode && isTagCode(text[end]))
        ++end;
    return end > at && end < text.size() && text[end] == kCancelTag ? end + 1 : 0;
}

bool isInPlace(std::u32string_view text, size_t at)
{
    switch (text[at]) {
    case kZeroWidthJoiner: return joinsEmoji(text, at) || joinsWithinWord(text, at);
    case kZeroWidthNonJoiner: return joinsWithinWord(text, at);
    default: return selectsVariant(text, at);
    }
}

bool isInvisible(char32_t c)
{
    return has(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || u_charType(UChar32(c)) == U_FORMAT_CHAR;
}

} // namespace

size_t firstStrayInvisible(std::u32string_view text)
{
    for (size_t at = 0; at < text.size(); ++at) {
        if (!isInvisible(text[at]))
            continue;
        if (const size_t end = tagSequenceEnd(text, at)) {
            at = end - 1;
            continue;
        }
        if (!isInPlace(text, at))
            return at;
    }
    return std::u32string_view::npos;
}

} // namespace PlayerText

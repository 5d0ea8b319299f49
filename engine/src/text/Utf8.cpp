#include "text/Utf8.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>

namespace engine::utf8 {
namespace {

/// The two joiners, in UTF-8: a cut that keeps one at its end joins the last kept character to nothing.
constexpr std::string_view kJoiners[] = {"\u200c", "\u200d"};

/// The least code point of a sequence, by the number of bytes that follow its first.
constexpr char32_t kLeastByTail[] = {0, 0x80, 0x800, 0x10000};

} // namespace

char32_t take(std::string_view& text)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    int32_t taken = 0;
    UChar32 point = 0;
    U8_NEXT_OR_FFFD(bytes, taken, int32_t(text.size()), point);
    text.remove_prefix(size_t(taken));
    return char32_t(point);
}

size_t wholeCharacters(std::string_view text, size_t most)
{
    size_t limit = 0;
    for (size_t points = 0; limit < text.size(); ++limit)
        if ((text[limit] & 0xC0) != 0x80 && points++ == most)
            break;
    if (limit == text.size())
        return limit;

    // Offsets into text read as UTF-8 count its bytes.
    UErrorCode status = U_ZERO_ERROR;
    UText* reading = utext_openUTF8(nullptr, text.data(), int64_t(text.size()), &status);
    const std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    size_t end = limit;
    if (U_SUCCESS(status)) {
        characters->setText(reading, status);
        if (U_SUCCESS(status) && !characters->isBoundary(int32_t(limit)))
            end = size_t(std::max(characters->preceding(int32_t(limit)), 0));
    }
    utext_close(reading);
    const auto endsInJoiner = [&] {
        return std::ranges::any_of(kJoiners,
                                   [&](std::string_view joiner) { return text.substr(0, end).ends_with(joiner); });
    };
    while (endsInJoiner())
        end -= kJoiners[0].size();
    return end;
}

void append(std::string& text, char32_t point)
{
    int tail = 3;
    while (point < kLeastByTail[tail])
        --tail;
    const unsigned leadBits = tail ? 0xFF80 >> tail : 0;
    text += static_cast<char>(leadBits | point >> 6 * tail);
    while (tail-- > 0)
        text += static_cast<char>(0x80 | (point >> 6 * tail & 0x3F));
}

} // namespace engine::utf8

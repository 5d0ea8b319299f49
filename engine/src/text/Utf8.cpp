#include "text/Utf8.h"

#include <bit>

namespace engine::utf8 {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

/// The least code point of a sequence, by the number of bytes that follow its first.
constexpr char32_t kLeastByTail[] = {0, 0x80, 0x800, 0x10000};

} // namespace

char32_t take(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;

    char32_t point = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacement;
        point = point << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool surrogate = point >= kFirstSurrogate && point <= kLastSurrogate;
    return point < kLeastByTail[length - 1] || point > kLastCodePoint || surrogate ? kReplacement : point;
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

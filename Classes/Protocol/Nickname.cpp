/*
 * Measures a nickname by the ends of its visible characters: a lone code point up to 128 adds 1,
 * anything else 2, so "aé" gives 3.
 */
#include "Nickname.h"

#include "Characters.h"
#include "velk/UTF8Util.h"

namespace Nickname {
namespace {

constexpr int kNarrow = 1;
constexpr int kWide = 2;

} // namespace

int width(std::string_view utf8)
{
    const std::u32string text = velk::UTF8Util::GetShared().toUnicode(utf8);
    int total = 0;
    size_t start = 0;
    for (const size_t end : PlayerText::characterEnds(text)) {
        total += end - start == 1 && text[start] <= kLastNarrow ? kNarrow : kWide;
        start = end;
    }
    return total;
}

} // namespace Nickname

#include "velk/UTF8Util.h"

#include <algorithm>
#include <iterator>

namespace velk {
namespace {

struct Form {
    unsigned char marker;
    unsigned char leadBits;
    int continuations;
    char32_t largestUnit;
};

// The last form also takes every lead byte that fits no other.
constexpr Form kForms[] = {{0x00, 0x7F, 0, 0x7F},
                           {0xC0, 0x1F, 1, 0x7FF},
                           {0xE0, 0x0F, 2, 0xFFFF},
                           {0xF0, 0x07, 3, 0x1FFFFF},
                           {0xF8, 0x07, 4, 0xFFFFFFFF}};

constexpr unsigned char kContinuationMarker = 0x80;
constexpr unsigned char kContinuationBits = 0x3F;

template <typename Fits>
const Form& firstForm(Fits fits)
{
    return *std::find_if(std::begin(kForms), std::end(kForms) - 1, fits);
}

} // namespace

const UTF8Util& UTF8Util::GetShared()
{
    static const UTF8Util shared;
    return shared;
}

std::u32string UTF8Util::toUnicode(std::string_view text) const
{
    std::u32string units;
    for (size_t position = 0; position < text.size();) {
        const unsigned char lead = text[position++];
        const Form& form = firstForm([&](const Form& f) { return (lead & ~f.leadBits) == f.marker; });
        char32_t unit = lead & form.leadBits;
        for (int i = 0; i < form.continuations; ++i, ++position)
            unit = unit << 6 | (position < text.size() ? text[position] & kContinuationBits : 0);
        units += unit;
    }
    return units;
}

std::string UTF8Util::fromUnicode(std::u32string_view units) const
{
    std::string text;
    for (const char32_t unit : units) {
        const Form& form = firstForm([&](const Form& f) { return unit <= f.largestUnit; });
        text += static_cast<char>(form.marker | unit >> (6 * form.continuations));
        for (int i = form.continuations - 1; i >= 0; --i)
            text += static_cast<char>(kContinuationMarker | (unit >> (6 * i) & kContinuationBits));
    }
    return text;
}

} // namespace velk

/*
 * Moves text between strings and fixed-width, NUL-padded fields.
 */
#include "Protocol/Packed.h"

#include <algorithm>

namespace {

bool continuesCharacter(char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::string readFixedText(std::span<const char> field)
{
    return {field.begin(), std::ranges::find(field, '\0')};
}

void writeFixedText(std::span<char> field, std::string_view text)
{
    size_t size = std::min(text.size(), field.size() - 1);
    // A continuation byte at the cut means a split character: "aé" in 3 bytes backs up from 2 to
    // 1.
    while (size > 0 && size < text.size() && continuesCharacter(text[size]))
        --size;
    std::fill(std::copy_n(text.begin(), size, field.begin()), field.end(), '\0');
}

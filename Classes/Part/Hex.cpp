/*
 * Adds up digits from the left: "1f" gives 1 * 16 + 15 = 31.
 */
#include "Part/Hex.h"

#include <cctype>

uint32_t getHex(std::string_view text)
{
    uint32_t value = 0;
    // Unsigned, because isxdigit is undefined for negative values.
    for (const unsigned char digit : text) {
        if (!std::isxdigit(digit))
            break;
        value = value * 16 + uint32_t(std::isdigit(digit) ? digit - '0' : std::tolower(digit) - 'a' + 10);
    }
    return value;
}

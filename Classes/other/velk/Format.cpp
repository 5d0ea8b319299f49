/*
 * Formats in two passes, one to measure and one to write, with format() handing its arguments on
 * to vformat().
 */
#include "velk/Format.h"

#include <cstdio>

namespace velk {

std::string format(const char* pattern, ...)
{
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = vformat(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string vformat(const char* pattern, va_list arguments)
{
    va_list measured;
    // Measuring uses up a va_list, so it works on a copy and leaves the caller's for the second
    // pass.
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, measured);
    va_end(measured);
    if (length <= 0)
        return {};

    std::string text(static_cast<size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

} // namespace velk

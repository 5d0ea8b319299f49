/*
 * Reads the number at the start of a text through a stream, for the six types instantiated at the
 * end; a call with another type does not link.
 */
#include "velk/Convert.h"

#include <locale>
#include <sstream>

namespace velk {

template <typename T>
T StringToNumber(std::string_view text)
{
    std::istringstream stream{std::string(text)};
    // A new stream takes the global locale, which could expect another decimal point.
    stream.imbue(std::locale::classic());
    T number = 0;
    stream >> number;
    return number;
}

template int StringToNumber<int>(std::string_view);
template unsigned int StringToNumber<unsigned int>(std::string_view);
template long StringToNumber<long>(std::string_view);
template unsigned long StringToNumber<unsigned long>(std::string_view);
template float StringToNumber<float>(std::string_view);
template double StringToNumber<double>(std::string_view);

} // namespace velk

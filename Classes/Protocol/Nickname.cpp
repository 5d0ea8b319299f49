#include "Nickname.h"

#include "velk/UTF8Util.h"

namespace Nickname {

int width(std::string_view utf8)
{
    int total = 0;
    for (const char32_t character : velk::UTF8Util::GetShared().toUnicode(utf8))
        total += character > kLastNarrow ? 2 : 1;
    return total;
}

} // namespace Nickname

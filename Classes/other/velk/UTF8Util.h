#pragma once

#include <string>
#include <string_view>

namespace velk {

/// Between UTF-8 and one unit a character, for counting and cutting. Malformed input is converted, never refused.
class UTF8Util {
public:
    static const UTF8Util& GetShared();

    std::u32string toUnicode(std::string_view text) const;
    std::string fromUnicode(std::u32string_view units) const;
};

} // namespace velk

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velk {

/// Between UTF-8 and one unit a character, for counting and cutting. Every reader of text from the wire decodes it
/// here, strictly: each ill-formed sequence, as much of it as could begin a character or else its one byte, reads as
/// one U+FFFD, so that a broken sequence never takes in the characters after it.
class UTF8Util {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    static const UTF8Util& GetShared();

    std::u32string toUnicode(std::string_view text) const;
    /// The characters of a text that is well-formed UTF-8 throughout, or nothing.
    std::optional<std::u32string> toUnicodeIfWellFormed(std::string_view text) const;
    /// A unit that is no character, a surrogate or a number beyond Unicode, is written as U+FFFD.
    std::string fromUnicode(std::u32string_view units) const;
};

} // namespace velk

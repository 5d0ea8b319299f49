/// Banned words, found in what players write as a reader reads it, and masked there.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PlayerText {

/// Where a banned word was found in a text, in its characters.
struct FoundWord {
    size_t at = 0;
    size_t length = 0;
};

/// A word is found as names are told apart (NameKey.h): in any case and compatibility form, such as fullwidth
/// letters, with what is drawn as nothing left out, and with an accent as a difference. Letters that look like the
/// word's count only where one of them is of a script that the word is not written in, so that an ordinary word
/// that merely holds a letter like another of its script ("pomegranate", whose "m" looks like "rn") is no banned
/// word. A word is found whole: never a letter without the accent that it carries.
std::optional<FoundWord> findWord(std::u32string_view text, std::u32string_view word, size_t start);

class BannedWords {
public:
    void add(std::u32string_view word);

    /// Masks each banned word in the text with one asterisk for each of its characters, word after word in the
    /// order that they were added, each in what the words before left. True when it held one.
    bool mask(std::u32string& text) const;

    struct Word {
        static Word of(std::u32string_view word);

        std::u32string written;
        std::u32string folded;
        std::u32string lookalikes;
    };

private:
    std::vector<Word> mWords;
};

} // namespace PlayerText

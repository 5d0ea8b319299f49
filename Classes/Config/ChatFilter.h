/// Masks banned words in what players write and receive, with one asterisk for each character.
#pragma once

#include "Protocol/BannedWords.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

/// The first place at or after `start` where the word occurs, as a reader reads it (PlayerText::findWord), or npos.
size_t Find(std::u32string_view text, std::u32string_view word, size_t start);

class ChatFilter {
public:
    static ChatFilter* Get();

    /// Takes the words of a downloaded list in place of those before: scrambled UTF-8 lines, each a word, two spare
    /// bytes and a line feed.
    void initialize(std::vector<char> bytes);

    /// Masks the text in place, one asterisk for each character of a banned word as a reader reads it
    /// (PlayerText::findWord); true when it held one.
    bool filtered(std::u32string& text) const;

    /// A masked copy of UTF-8 text.
    std::string filter(std::string_view text) const;

private:
    std::set<std::u32string> mWords;
    /// The same, folded once for matching.
    PlayerText::BannedWords mBanned;
};

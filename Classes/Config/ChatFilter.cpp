#include "Config/ChatFilter.h"

#include "Config/Const.h"
#include "Config/GlobalText.h"
#include "velk/UTF8Util.h"

#include <algorithm>

namespace {

constexpr size_t kSpareBytes = 2;
constexpr size_t kNotFound = std::u32string_view::npos;

char32_t foldCase(char32_t c)
{
    return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

} // namespace

size_t Find(std::u32string_view text, std::u32string_view word, size_t start)
{
    const auto rest = text.substr(std::min(start, text.size()));
    const auto match = std::ranges::search(rest, word, {}, foldCase, foldCase).begin();
    return match == rest.end() ? kNotFound : start + (match - rest.begin());
}

ChatFilter* ChatFilter::Get()
{
    static ChatFilter instance;
    return &instance;
}

void ChatFilter::initialize(std::vector<char> bytes)
{
    Const::Decoder(bytes.data(), bytes.size());
    // Each start of the game downloads the list again: a word that it no longer holds is free to use.
    mWords.clear();
    for (const std::string& line : Global::endedLines({bytes.data(), bytes.size()})) {
        if (line.size() > kSpareBytes)
            mWords.insert(velk::UTF8Util::GetShared().toUnicode(line.substr(0, line.size() - kSpareBytes)));
    }
}

bool ChatFilter::filtered(std::u32string& text) const
{
    bool found = false;
    for (const std::u32string& word : mWords) {
        for (size_t at = Find(text, word, 0); at != kNotFound; at = Find(text, word, at + 1)) {
            std::fill_n(text.begin() + at, word.size(), U'*');
            found = true;
        }
    }
    return found;
}

std::string ChatFilter::filter(std::string_view text) const
{
    const auto& utf8 = velk::UTF8Util::GetShared();
    std::u32string characters = utf8.toUnicode(text);
    filtered(characters);
    return utf8.fromUnicode(characters);
}

/*
 * Turns a downloaded word list into a matcher, then uses it to mask chat text. Until initialize
 * has run, no words have been added to match against.
 */
#include "Config/ChatFilter.h"

#include "Config/Const.h"
#include "Config/GlobalText.h"
#include "velk/UTF8Util.h"

namespace {

constexpr size_t kSpareBytes = 2;
constexpr size_t kNotFound = std::u32string_view::npos;

} // namespace

size_t Find(std::u32string_view text, std::u32string_view word, size_t start)
{
    const auto found = PlayerText::findWord(text, word, start);
    return found ? found->at : kNotFound;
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
        // A line of "abc" and two spare bytes is 5 long and yields "abc". Lines of 2 bytes or
        // fewer hold no word; skipping them also keeps the subtraction from wrapping round.
        if (line.size() > kSpareBytes)
            mWords.insert(velk::UTF8Util::GetShared().toUnicode(line.substr(0, line.size() - kSpareBytes)));
    }
    // The matcher is emptied along with the set, or old words would stay masked. Filling it from
    // the set adds a repeated word once.
    mBanned = {};
    for (const std::u32string& word : mWords)
        mBanned.add(word);
}

bool ChatFilter::filtered(std::u32string& text) const
{
    return mBanned.mask(text);
}

std::string ChatFilter::filter(std::string_view text) const
{
    const auto& utf8 = velk::UTF8Util::GetShared();
    std::u32string characters = utf8.toUnicode(text);
    filtered(characters);
    return utf8.fromUnicode(characters);
}

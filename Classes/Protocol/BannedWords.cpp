#include "BannedWords.h"

#include "NameKey.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <bitset>
#include <memory>

namespace PlayerText {
namespace {

constexpr size_t kNotFound = std::u32string_view::npos;
/// More than any character belongs to.
constexpr int kMostScriptsOfACharacter = 32;

/// A text folded one piece at a time, a letter with the marks that it carries, so that a place in what it folds to
/// leads back to a place in the text.
class FoldedText {
public:
    FoldedText(std::u32string_view text, std::u32string (*fold)(std::u32string_view))
    {
        for (size_t at = 0; at < text.size();) {
            size_t end = at + 1;
            while (end < text.size() && (U_GET_GC_MASK(UChar32(text[end])) & U_GC_M_MASK) != 0)
                ++end;
            const std::u32string piece = fold(text.substr(at, end - at));
            mFolded += piece;
            mPieces.insert(mPieces.end(), piece.size(), mStarts.size());
            mStarts.push_back(at);
            at = end;
        }
        mStarts.push_back(text.size());
    }

    /// The first place of the folded word that begins and ends with whole pieces and starts at or after `start`.
    std::optional<FoundWord> find(std::u32string_view word, size_t start) const
    {
        for (size_t at = word.empty() ? kNotFound : mFolded.find(word); at != kNotFound;
             at = mFolded.find(word, at + 1)) {
            const size_t end = at + word.size();
            const bool whole = (at == 0 || mPieces[at - 1] != mPieces[at]) &&
                               (end == mFolded.size() || mPieces[end] != mPieces[end - 1]);
            const size_t from = mStarts[mPieces[at]];
            if (whole && from >= start)
                return FoundWord{from, mStarts[mPieces[end - 1] + 1] - from};
        }
        return std::nullopt;
    }

private:
    std::u32string mFolded;
    /// Of each folded character, the piece that it comes from, and of each piece, where it starts in the text.
    std::vector<size_t> mPieces;
    std::vector<size_t> mStarts;
};

using Scripts = std::bitset<USCRIPT_CODE_LIMIT>;

/// Those that the character is written in, none for one that every script uses (digits, marks, spaces).
Scripts scriptsOf(char32_t c)
{
    UErrorCode status = U_ZERO_ERROR;
    UScriptCode codes[kMostScriptsOfACharacter];
    const int count = uscript_getScriptExtensions(UChar32(c), codes, kMostScriptsOfACharacter, &status);
    Scripts scripts;
    if (U_FAILURE(status) || (count == 1 && (codes[0] == USCRIPT_COMMON || codes[0] == USCRIPT_INHERITED)))
        return scripts;
    for (int code = 0; code < count; ++code)
        scripts.set(size_t(codes[code]));
    return scripts;
}

Scripts scriptsOf(std::u32string_view text)
{
    Scripts scripts;
    for (const char32_t c : text)
        scripts |= scriptsOf(c);
    return scripts;
}

/// A letter of a script that the word is not written in, as a Cyrillic "с" in "fuсk".
bool holdsAnotherScript(std::u32string_view found, const Scripts& word)
{
    return std::ranges::any_of(found, [&](char32_t c) {
        const Scripts own = scriptsOf(c);
        return own.any() && (own & word).none();
    });
}

/// A text both in one case and with its look-alikes as one.
class Reading {
public:
    explicit Reading(std::u32string_view text)
        : mText(text), mFolded(text, foldedInOneCase), mLookalikes(text, lookalikesInOneCase)
    {}

    /// Where the word is found as it is folded, or by its look-alikes in another script.
    std::optional<FoundWord> find(const BannedWords::Word& word, size_t start) const
    {
        if (word.folded.empty())
            return std::nullopt;
        const std::optional<FoundWord> found = mFolded.find(word.folded, start);
        const Scripts scripts = scriptsOf(word.written);
        for (auto alike = mLookalikes.find(word.lookalikes, start); alike && (!found || alike->at < found->at);
             alike = mLookalikes.find(word.lookalikes, alike->at + 1)) {
            if (holdsAnotherScript(mText.substr(alike->at, alike->length), scripts))
                return alike;
        }
        return found;
    }

private:
    std::u32string_view mText;
    FoldedText mFolded;
    FoldedText mLookalikes;
};

} // namespace

BannedWords::Word BannedWords::Word::of(std::u32string_view word)
{
    return {std::u32string(word), foldedInOneCase(word), lookalikesInOneCase(word)};
}

std::optional<FoundWord> findWord(std::u32string_view text, std::u32string_view word, size_t start)
{
    return Reading(text).find(BannedWords::Word::of(word), start);
}

void BannedWords::add(std::u32string_view word)
{
    mWords.push_back(Word::of(word));
}

bool BannedWords::mask(std::u32string& text) const
{
    bool masked = false;
    auto reading = std::make_unique<Reading>(text);
    for (const Word& word : mWords) {
        for (auto found = reading->find(word, 0); found; found = reading->find(word, found->at + 1)) {
            std::fill_n(text.begin() + ptrdiff_t(found->at), found->length, U'*');
            masked = true;
            reading = std::make_unique<Reading>(text);
        }
    }
    return masked;
}

} // namespace PlayerText

/*
 * Masks listed words in a text, and finds one word from a given place, by how characters read
 * rather than by their codes. Case, width, style and look-alike letters of another script make no
 * difference, while an accent does. The masked text keeps its length, with one star for each
 * character covered.
 */
#include "Protocol/BannedWords.h"

#include <gtest/gtest.h>

using PlayerText::BannedWords;
using PlayerText::findWord;

namespace {

std::u32string masked(const BannedWords& words, std::u32string text)
{
    words.mask(text);
    return text;
}

// Meant for failure messages: characters beyond ASCII come out as U+ and their code in decimal.
std::string utf8(const std::u32string& text)
{
    std::string bytes;
    for (const char32_t c : text)
        bytes += c < 0x80 ? std::string(1, char(c)) : "U+" + std::to_string(uint32_t(c)) + " ";
    return bytes;
}

} // namespace

TEST(BannedWords, AreFoundAsTheyReadWithOneStarForEachCharacter)
{
    BannedWords words;
    for (const char32_t* word : {U"porn", U"fuck", U"\u0434\u0443\u0440\u0430\u043a", U"p\u00e9d\u00e9", U"ass"})
        words.add(word);
    const struct {
        const char32_t* text;
        // Stars count the characters of the text, not of the word: the hidden space makes five,
        // and a sharp s, though read as two letters, gets one.
        const char32_t* masked;
    } cases[] = {
        {U"you FuCk", U"you ****"},
        {U"\uff26\uff35\uff23\uff2b off", U"**** off"},         // fullwidth
        {U"\U0001d41f\U0001d42e\U0001d41c\U0001d424", U"****"}, // mathematical bold
        {U"fu\u200bck", U"*****"},                              // a space that is drawn as nothing
        {U"\u0414\u0423\u0420\u0410\u041a!", U"*****!"},        // another script's capitals
        {U"P\u00c9D\u00c9", U"****"},                           // accented capitals
        {U"pe\u0301de\u0301", U"******"},                       // accents apart from their letters
        {U"ede\u0301n pe\u0301de", U"ede\u0301n pe\u0301de"},   // an accent shows
        {U"p\u00e9d\u00e9s", U"****s"},
        {U"a\u00df", U"**"},                  // a sharp s is two
        {U"fu\u0441k", U"****"},              // a Cyrillic letter among Latin ones
        {U"\u0430\u0455\u0455", U"***"},      // Cyrillic alone
        {U"a pomegranate", U"a pomegranate"}, // whose m looks like rn
        {U"\u0440ornographic", U"****ographic"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(masked(words, c.text), c.masked) << utf8(c.text);
}

TEST(BannedWords, FindTheFirstWholeWordFromAPlace)
{
    // Starting at 1 passes over the match at 0, and the next is at 2.
    EXPECT_EQ(findWord(U"abab", U"AB", 1)->at, 2u);
    EXPECT_EQ(findWord(U"x \uff21\uff22", U"ab", 0)->length, 2u);
    EXPECT_EQ(findWord(U"a\u0301b ab", U"ab", 0)->at, 4u) << "not a letter without its accent";
    EXPECT_FALSE(findWord(U"ab", U"", 0));
    // A start beyond the end finds nothing instead of failing.
    EXPECT_FALSE(findWord(U"ab", U"b", 9));
    EXPECT_FALSE(findWord(U"ab", U"\u200b", 0)) << "a word of nothing that shows";
}

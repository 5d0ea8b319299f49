#include "Protocol/PlayerText.h"
#include "velk/UTF8Util.h"

#include <gtest/gtest.h>

using namespace std::string_literals;
using PlayerText::Lines;

namespace {

std::u32string accents(size_t count)
{
    return std::u32string(count, U'\u0301');
}

/// One emoji of `count` thumbs, joined.
std::u32string joinedThumbs(size_t count)
{
    std::u32string thumbs = U"\U0001f44d";
    for (size_t more = 1; more < count; ++more)
        thumbs += U"\u200d\U0001f44d";
    return thumbs;
}

std::string utf8(std::u32string_view characters)
{
    return velk::UTF8Util::GetShared().fromUnicode(characters);
}

} // namespace

TEST(PlayerText, NamesTheFirstFaultOfAText)
{
    const struct {
        std::string text;
        PlayerText::Fault fault;
    } cases[] = {
        {"Alice", PlayerText::kFine},
        {"一二三", PlayerText::kFine},
        {"Ann Lee", PlayerText::kFine},
        {"\xff", PlayerText::kNotUtf8},
        {"Al\xe4", PlayerText::kNotUtf8},           // cut short
        {"\xc0\xa0", PlayerText::kNotUtf8},         // a space written long
        {"\xed\xa0\x80", PlayerText::kNotUtf8},     // a surrogate
        {"\xf4\x90\x80\x80", PlayerText::kNotUtf8}, // beyond Unicode
        {"\x80"
         "A",
         PlayerText::kNotUtf8},
        {"Al\0ce"s, PlayerText::kControlCharacter},
        {"Al\tce", PlayerText::kControlCharacter},
        {"Al\nce", PlayerText::kControlCharacter},
        {"\x1b[31mAl", PlayerText::kControlCharacter},
        {"Al\u2028ce", PlayerText::kControlCharacter},
        {"Alice\u200b", PlayerText::kInvisibleCharacter},
        {"\u202eecilA", PlayerText::kInvisibleCharacter},
        {"Al\ufeffice", PlayerText::kInvisibleCharacter},
        {"", PlayerText::kBlank},
        {"   ", PlayerText::kBlank},
        {"\u3000\u00a0", PlayerText::kBlank},
        {"\u2800\u2800", PlayerText::kBlank}, // the blank braille pattern, which fonts draw as an empty cell
        {"\ufffc", PlayerText::kBlank},       // the stand-in for an embedded object, likewise
        {"\u2800 \ufffc\u3000", PlayerText::kBlank},
        {"\u2800Al", PlayerText::kFine},
        {" Alice", PlayerText::kSpacesAtEnds},
        {"Alice\u3000", PlayerText::kSpacesAtEnds},
    };
    for (const auto& c : cases)
        EXPECT_EQ(int(PlayerText::faultOf(c.text)), int(c.fault)) << c.text;
}

TEST(PlayerText, EmojiSequencesAndTheJoinersOfWordsPass)
{
    const std::string everyday[] = {
        "I \u2764\ufe0f it",                                                      // a heart in colour
        "\U0001f468\u200d\U0001f469\u200d\U0001f467\u200d\U0001f466",             // a family
        "\U0001f3f3\ufe0f\u200d\U0001f308",                                       // the rainbow flag
        "\U0001f9d1\U0001f3fd\u200d\U0001f680",                                   // an astronaut with a skin tone
        "\u2764\ufe0f\u200d\U0001f525",                                           // a heart on fire
        "1\ufe0f\u20e3 #\ufe0f\u20e3",                                            // keycaps
        "\u263a\ufe0e",                                                           // an emoji drawn as text
        "\U0001f3f4\U000e0067\U000e0062\U000e0073\U000e0063\U000e0074\U000e007f", // the flag of Scotland
        "\u0645\u06cc\u200c\u062e\u0648\u0627\u0647\u0645",                       // Persian: "I want"
        "\u0646\u0650\u200c\u0645",                                               // the non-joiner after a vowel sign
        "\u0915\u094d\u200d\u0937",                                               // Devanagari: a half form
        "\u0928\u094d\u200c\u0928",                                               // Devanagari: no conjunct
        "\u0d28\u0d4d\u200d",             // Malayalam: a final form ends the word
        "\u0dc1\u0dca\u200d\u0dbb\u0dd3", // Sinhala: Sri
        "\u845b\U000e0100",               // an ideograph's registered variant
        "\u182a\u180b",                   // a Mongolian letter's form
    };
    for (const std::string& text : everyday)
        EXPECT_EQ(int(PlayerText::faultOf(text)), int(PlayerText::kFine)) << text;
}

TEST(PlayerText, AJoinerOrSelectorOutsideItsSequenceIsInvisible)
{
    const std::string hiding[] = {
        "Alice\u200d",                              // a joiner at the end
        "\u200dAlice",                              // a joiner at the start
        "Al\u200dice",                              // a joiner inside a word that does not join
        "Al\u200cice",                              // a non-joiner there
        "\U0001f44d\u200d",                         // an emoji joined to nothing
        "\U0001f44d\u200d\u200d\U0001f44d",         // two joiners
        "\U0001f44d\u200dA",                        // an emoji joined to a letter
        "\ufe0fAlice",                              // a selector of nothing
        "Alice\ufe0f",                              // an emoji selector after a letter
        "\u2764\ufe0f\ufe0f",                       // two selectors
        "\U0001f600\U000e0100",                     // an ideograph's selector after an emoji
        "\u845b\U000e0100\U000e0101",               // two of them
        "\U000e0067\U000e0062\U000e007f",           // tags with no flag
        "\U0001f3f4\U000e0067\U000e0062",           // a flag's code that does not end
        "\U0001f3f4\U000e0041\U000e0042\U000e007f", // capitals are no code
        "1\U000e0067\U000e0062\U000e007f",          // a digit is no flag
        "\U0001f3f4\U000e0061\U000e0062\U000e0063\U000e0064\U000e0065\U000e0066\U000e0067\U000e0068"
        "\U000e007f",         // a text in tags
        "\u0645\u200c",       // a non-joiner that ends a word
        "Ann\u2066Lee\u2069", // a direction isolate
        "Ann\u200eLee",       // a direction mark
        "Ann\u00adLee",       // a soft hyphen
        "\u3164",             // a filler
    };
    for (const std::string& text : hiding)
        EXPECT_EQ(int(PlayerText::faultOf(text)), int(PlayerText::kInvisibleCharacter)) << text;
}

TEST(PlayerText, ALetterKeepsItsLinesTabsAndIndents)
{
    EXPECT_EQ(PlayerText::faultOf("Dear Ann,\n\tthanks!\n  Bob", Lines::Several), PlayerText::kFine);
    EXPECT_EQ(PlayerText::faultOf("  Dear Ann,\n", Lines::Several), PlayerText::kFine);
    EXPECT_EQ(PlayerText::faultOf("Dear Ann,\r\nthanks!", Lines::Several), PlayerText::kControlCharacter);
    EXPECT_EQ(PlayerText::faultOf("\n \t\n", Lines::Several), PlayerText::kBlank);
    EXPECT_EQ(PlayerText::faultOf("\u2800\n\t\ufffc", Lines::Several), PlayerText::kBlank);
    EXPECT_EQ(PlayerText::faultOf("Dear\vAnn", Lines::Several), PlayerText::kControlCharacter);
    EXPECT_EQ(PlayerText::withLineFeeds("a\r\nb\rc\n\r"), "a\nb\nc\n\n");
    EXPECT_TRUE(PlayerText::isFault(PlayerText::kBlank));
    EXPECT_FALSE(PlayerText::isFault(3));
}

TEST(PlayerText, TrimmingTakesTheSpacesOfEveryWidthAtTheEndsAlone)
{
    EXPECT_EQ(PlayerText::trimmed("gg "), "gg");
    EXPECT_EQ(PlayerText::trimmed("\u3000g g\u00a0"), "g g");
    EXPECT_EQ(PlayerText::trimmed("  \u2003 "), "");
    EXPECT_EQ(PlayerText::trimmed("gg\u200b "), "gg\u200b");
    EXPECT_EQ(PlayerText::trimmed(" \xff "), " \xff ");
}

TEST(PlayerText, IsCutBetweenCharactersAsAReaderSeesThem)
{
    const std::u32string letters(139, U'a');
    const struct {
        std::u32string line;
        size_t kept;
    } cases[] = {
        {letters + U"\U0001f468\u200d\U0001f469\u200d\U0001f467", 139},
        {letters + U"\u2764\ufe0f", 139},
        {letters + U"\U0001f1e8\U0001f1f3", 139},
        {letters + U"b\u2764\ufe0f", 140},
        {letters.substr(0, 135) + U"\U0001f468\u200d\U0001f469\u200d\U0001f467", 140},
        {letters + U"e\u0301", 139},
        {U"\U0001f468\u200d\U0001f469\u200d\U0001f467\U0001f468\u200d\U0001f469\u200d\U0001f467\U0001f468\u200d"
         U"\U0001f469\u200d\U0001f467\U0001f468\u200d\U0001f469\u200d\U0001f467\U0001f468\u200d\U0001f469\u200d"
         U"\U0001f467\U0001f468\u200d\U0001f469\u200d\U0001f467\U0001f468\u200d\U0001f469\u200d\U0001f467\U0001f468"
         U"\u200d\U0001f469\u200d\U0001f467\U0001f468\u200d\U0001f469\u200d\U0001f467\U0001f468\u200d\U0001f469\u200d"
         U"\U0001f467\U0001f468\u200d\U0001f469\u200d\U0001f467\U0001f468\u200d\U0001f469\u200d\U0001f467\U0001f468"
         U"\u200d\U0001f469\u200d\U0001f467\U0001f468\u200d\U0001f469\u200d\U0001f467\U0001f468\u200d\U0001f469\u200d"
         U"\U0001f467\U0001f468\u200d\U0001f469\u200d\U0001f467\U0001f468\u200d\U0001f469\u200d\U0001f467\U0001f468"
         U"\u200d\U0001f469\u200d\U0001f467\U0001f468\u200d\U0001f469\u200d\U0001f467\U0001f468\u200d\U0001f469\u200d"
         U"\U0001f467\U0001f468\u200d\U0001f469\u200d\U0001f467\U0001f468\u200d\U0001f469\u200d\U0001f467\U0001f468"
         U"\u200d\U0001f469\u200d\U0001f467\U0001f468\u200d\U0001f469\u200d\U0001f467\U0001f468\u200d\U0001f469\u200d"
         U"\U0001f467\U0001f468\u200d\U0001f469\u200d\U0001f467\U0001f468\u200d\U0001f469\u200d\U0001f467\U0001f468"
         U"\u200d\U0001f469\u200d\U0001f467\U0001f468\u200d\U0001f469\u200d\U0001f467\U0001f468\u200d\U0001f469\u200d"
         U"\U0001f467\U0001f468\u200d\U0001f469\u200d\U0001f467\U0001f468\u200d\U0001f469\u200d\U0001f467\U0001f468"
         U"\u200d\U0001f469\u200d\U0001f467\U0001f468\u200d\U0001f469\u200d\U0001f467\U0001f468\u200d\U0001f469\u200d"
         U"\U0001f467\U0001f468\u200d\U0001f469\u200d\U0001f467\U0001f468\u200d\U0001f469\u200d\U0001f467\U0001f468"
         U"\u200d\U0001f469\u200d\U0001f467\U0001f468\u200d\U0001f469\u200d\U0001f467\U0001f468\u200d\U0001f469\u200d"
         U"\U0001f467",
         140},
        {letters, 139},
        // One character of 139, 140 and 141 code points: a letter with its accents, thumbs joined into one emoji.
        {U"a" + accents(138), 139},
        {U"a" + accents(139), 140},
        {U"a" + accents(140), 0},
        {joinedThumbs(70), 139},
        {U"a" + joinedThumbs(70), 140},
        {joinedThumbs(71), 0},
        {U"hello a" + accents(140), 6},
        // No joiner at the end, which joined the kept part to the cut one, unless it also stands there in place.
        {letters.substr(0, 137) + U"\u0645\u06cc\u200c\u062e\u0648", 139},
        {letters.substr(0, 138) + U"\U0001f44d\u200d" + letters, 139},
        {letters.substr(0, 137) + U"\u0928\u094d\u200c\u0928", 140}, // after a virama, where it may end a word
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayerText::cutToCharacters(c.line, 140), c.line.substr(0, c.kept)) << c.kept;
}

TEST(PlayerText, ALineToSendIsTheCutOneWithoutSpacesAtItsEnds)
{
    const std::string letters(139, 'a');
    const struct {
        std::string typed;
        std::string sent;
    } cases[] = {
        {" gg\u3000", "gg"},
        {letters + " b", letters},                            // the cut leaves a space
        {"hello a" + utf8(accents(140)), "hello"},            // and takes a character too long for it
        {"a" + utf8(accents(140)), ""},                       // which leaves nothing, to be refused as blank
        {utf8(joinedThumbs(71)), ""},                         // likewise
        {"a" + utf8(accents(139)), "a" + utf8(accents(139))}, // which fits
        {"  \xff ", "  \xff "},                               // not UTF-8, to be refused as such
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayerText::lineToSend(c.typed, 140), c.sent) << c.typed;
    EXPECT_EQ(PlayerText::faultOf(PlayerText::lineToSend("a" + utf8(accents(140)), 140)), PlayerText::kBlank);
}

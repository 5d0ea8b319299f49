#include "Protocol/NameKey.h"

#include <gtest/gtest.h>

using PlayerText::nameKeys;

namespace {

/// As the server compares them, each key with the other name's key of its kind.
bool readAlike(std::string_view name, std::string_view other)
{
    const auto [written, inOneCase, lookedAt] = nameKeys(name);
    const auto [otherWritten, otherInOneCase, otherLookedAt] = nameKeys(other);
    return written == otherWritten || inOneCase == otherInOneCase || lookedAt == otherLookedAt;
}

} // namespace

TEST(NameKey, NamesThatReadAlikeShareOne)
{
    const struct {
        const char* name;
        const char* readsAs;
    } cases[] = {
        {"alice lee", "Alice Lee"},
        {" Alice Lee", "Alice Lee"},
        {"Alice Lee\u200b", "Alice Lee"},
        {"Al\u202dice\tLee", "Alice Lee"},
        {"ALICE\u00a0LEE", "Alice Lee"},
        {"Ann  Lee", "Ann Lee"},
        {"Ann\u3000\u2003Lee", "Ann Lee"},
        {"\uff21lice", "Alice"},              // fullwidth
        {"\u0410lice", "Alice"},              // Cyrillic capital A
        {"\u0430\u0441\u0435", "ace"},        // a whole word of Cyrillic letters
        {"Alice\u2800", "Alice"},             // the blank braille pattern
        {"Al\u00adice", "Alice"},             // a soft hyphen
        {"E\u0301lodie", "\u00c9lodie"},      // decomposed
        {"\u00e9lodie", "\u00c9lodie"},       // lower case
        {"\u00c9\u0301lodie", "\u00c9lodie"}, // the accent again, drawn over itself
        {"\ufb01sh", "fish"},                 // a ligature
        {"x\u00b2", "x2"},                    // a superscript
        {"\U0001d400nn", "Ann"},              // mathematical bold
        {"\u24b6nn", "Ann"},                  // circled
        {"\u0391\u039d\u039d", "Ann"},        // Greek capitals
        {"\u2c6dnn", "ann"},                  // Latin alpha, which its skeleton folds only after its case
        {"PIayer1O67", "Player1067"},         // I for l, O for 0
        {"\u0412\u041e\u0412", "BOB"},        // Cyrillic capitals, unlike their small letters
        {"\u041dUGO", "hugo"},
        {"Bem", "Bern"},
        {"Stra\u00dfe", "STRASSE"},
        {"I \u2764\ufe0f it", "I \u2764 it"}, // a selector
        {"\u2f00", "\u4e00"},                 // a Kangxi radical
        {"Jil\u04cf", "Jill"},                // the palochka, which the font draws as an l
        {"A\u04cfice", "Alice"},
        {"\u04cfan", "Ian"},
        {"\u04c0VY", "lvy"}, // its capital
    };
    for (const auto& c : cases)
        EXPECT_TRUE(readAlike(c.name, c.readsAs)) << c.name << " and " << c.readsAs;
}

TEST(NameKey, NamesThatLookApartKeepApart)
{
    const struct {
        const char* name;
        const char* other;
    } cases[] = {
        {"\u00c9lodie", "Elodie"}, // an accent shows
        {"Ann Lee", "AnnLee"},
        {"Alice Le", "Alice Lee"},
        {"\u5f20\u4f1f", "\u674e\u5a1c"},
        {"\u5f20\u4f1f", "\u5f20\u4f1f\u4f1f"},
        {"Player1067", "Player1068"},
        {"Alice", "Alicia"},
        // A capital that looks like a small letter is not also another capital of that letter.
        {"Ian", "Lan"},
        {"Iona", "Lona"},
        {"Lola", "Iola"},
        {"IVY", "LVY"},
        {"\u0393\u03b9\u03ac\u03bd\u03bd\u03b1", "\u03a5\u03b9\u03ac\u03bd\u03bd\u03b1"}, // Γιάννα, Υιάννα
        {"\u0413\u043e\u0448\u0430", "\u0423\u043e\u0448\u0430"},                         // Гоша, Уоша
        // Letters that the confusables join within the Han and the Arabic script.
        {"\u738b\u9e43", "\u738b\u9e42"},                         // 王鹃, 王鹂
        {"\u675c\u9e43", "\u675c\u9e42"},                         // 杜鹃, 杜鹂
        {"\u062b\u0631\u06cc\u0627", "\u067e\u0631\u06cc\u0627"}, // ثریا, پریا
    };
    for (const auto& c : cases)
        EXPECT_FALSE(readAlike(c.name, c.other)) << c.name << " and " << c.other;
}

TEST(NameKey, IsEmptyForANameThatReadsAsNothing)
{
    for (const char* blank : {"", " \u200b ", "\u2800\u2800", "\ufffc", "\u3164", "\t\r\n", "\u200d\ufe0f"})
        EXPECT_EQ(nameKeys(blank).asWritten + nameKeys(blank).inOneCase + nameKeys(blank).lookedAtInOneCase, "")
            << blank;
    EXPECT_NE(nameKeys("\u0301").asWritten, "") << "a mark on its own shows";
    EXPECT_TRUE(readAlike("\xff"
                          "Ann",
                          "\ufffd"
                          "Ann"))
        << "what is no UTF-8 reads as its stand-in";
}

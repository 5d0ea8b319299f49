#include "Protocol/NameKey.h"

#include <gtest/gtest.h>

using PlayerText::nameKeys;

namespace {

/// As the server keeps them, every key of every name in one column.
bool readAlike(std::string_view name, std::string_view other)
{
    const auto [written, inOneCase] = nameKeys(name);
    const auto [otherWritten, otherInOneCase] = nameKeys(other);
    return written == otherWritten || inOneCase == otherInOneCase || written == otherInOneCase ||
           inOneCase == otherWritten;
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
    };
    for (const auto& c : cases)
        EXPECT_FALSE(readAlike(c.name, c.other)) << c.name << " and " << c.other;
}

TEST(NameKey, IsEmptyForANameThatReadsAsNothing)
{
    for (const char* blank : {"", " \u200b ", "\u2800\u2800", "\ufffc", "\u3164", "\t\r\n", "\u200d\ufe0f"})
        EXPECT_EQ(nameKeys(blank).asWritten + nameKeys(blank).inOneCase, "") << blank;
    EXPECT_NE(nameKeys("\u0301").asWritten, "") << "a mark on its own shows";
    EXPECT_TRUE(readAlike("\xff"
                          "Ann",
                          "\ufffd"
                          "Ann"))
        << "what is no UTF-8 reads as its stand-in";
}

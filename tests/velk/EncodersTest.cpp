/*
 * Pins down the exact output of the text encodings, the base-62 numbers and MD5, including what
 * the decoders make of broken input. The decoders do not fail on such input: they drop incomplete
 * groups and read unknown characters as zero. `IsValidCoded` is the separate, stricter question,
 * though the URL variant accepts an escape cut off by the end of the text.
 */
#include "velk/Encoders.h"
#include "velk/MD5Util.h"
#include "velk/NumSystem.h"

#include <gmock/gmock.h>

#include <numeric>

using namespace velk;
using namespace std::string_view_literals;

TEST(Base64, MatchesTheVectorsOfRfc4648)
{
    // The last case reaches the two symbols beyond letters and digits: FB FF 00 splits into the
    // six-bit values 62, 63, 60 and 0. The `sv` suffix keeps its zero byte, which a plain literal
    // would end at.
    const std::pair<std::string_view, std::string_view> cases[] = {{"", ""},
                                                                   {"f", "Zg=="},
                                                                   {"fo", "Zm8="},
                                                                   {"foo", "Zm9v"},
                                                                   {"foob", "Zm9vYg=="},
                                                                   {"fooba", "Zm9vYmE="},
                                                                   {"foobar", "Zm9vYmFy"},
                                                                   {"\xFB\xFF\x00"sv, "+/8A"}};
    for (const auto& [plain, coded] : cases) {
        EXPECT_EQ(Base64Encoder::Encode(plain), coded);
        EXPECT_EQ(asText(Base64Encoder::Decode(coded)), plain);
        EXPECT_TRUE(Base64Encoder::IsValidCoded(coded)) << coded;
    }
}

TEST(Base64, DecodesWhatItCanOfMalformedText)
{
    // Only whole groups of four are decoded, so "Zm9vYg" loses its last two characters. Within a
    // group '=' and unknown characters count as zero, and only '=' at the end shortens the result:
    // "YQ=A" gives three bytes, "====" gives one.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"YQ=", ""}, {"Zm9vYg", "foo"}, {"Y=Q=", "`\x04"}, {"YQ=A", "a\0\0"sv}, {"====", "\0"sv}, {"#m9v", "\x02oo"}};
    for (const auto& [coded, plain] : cases) {
        EXPECT_FALSE(Base64Encoder::IsValidCoded(coded)) << coded;
        EXPECT_EQ(asText(Base64Encoder::Decode(coded)), plain) << coded;
    }
}

TEST(URLEncoder, EscapesAllButLettersAndDigits)
{
    EXPECT_EQ(URLEncoder::Encode("a b-c9\xC8", false), "a%20b%2dc9%c8");
    EXPECT_EQ(URLEncoder::Encode("a b-c9\xC8", true), "a%20b%2Dc9%C8");

    // A plus sign stays a plus sign and does not become a space. An escape cut short is dropped,
    // while one with bad digits yields a zero byte.
    const std::pair<std::string_view, std::string_view> decoded[] = {
        {"%41%4a+", "AJ+"}, {"100%", "100"}, {"100%4", "100"}, {"%zz", "\0"sv}};
    for (const auto& [coded, plain] : decoded)
        EXPECT_EQ(asText(URLEncoder::Decode(coded)), plain) << coded;

    EXPECT_TRUE(URLEncoder::IsValidCoded("abc%4"));
    EXPECT_TRUE(URLEncoder::IsValidCoded("abc%"));
    EXPECT_FALSE(URLEncoder::IsValidCoded("%4g"));
}

TEST(Base16, WritesAndReadsBytesAndNumbers)
{
    EXPECT_EQ(Base16Encoder::Encode("\x00\xAB"sv, false), "00ab");
    EXPECT_EQ(Base16Encoder::Encode("\x00\xAB"sv, true), "00AB");
    // The odd digit at the end is dropped.
    EXPECT_EQ(asText(Base16Encoder::Decode("aBc")), "\xAB");
    EXPECT_TRUE(Base16Encoder::IsValidCoded("09aF"));
    EXPECT_FALSE(Base16Encoder::IsValidCoded("abc"));
    EXPECT_FALSE(Base16Encoder::IsValidCoded("ag"));

    EXPECT_EQ(Base16Encoder::EncodeNum(0x10F, true), "10F");
    // Numbers are written without leading zeros, which leaves nothing at all for zero.
    EXPECT_EQ(Base16Encoder::EncodeNum(0, false), "");
    // Seventeen digits are one more than 64 bits can hold, so the first one is shifted out.
    EXPECT_EQ(Base16Encoder::DecodeNum("f0123456789abcdeF"), 0x0123456789ABCDEFu);
    EXPECT_EQ(Base16Encoder::DecodeNum("xyz"), 0u);
}

TEST(XEnc, CarriesEveryByteInSixteenLetters)
{
    Bytes bytes(256);
    std::iota(bytes.begin(), bytes.end(), 0);
    Bytes letters = XEnc::Encode(bytes);
    EXPECT_THAT(letters, testing::Each(testing::AllOf(testing::Ge('A'), testing::Le('P'))));
    // A single letter left over at the end must not change the decoded bytes.
    letters.push_back('A');
    EXPECT_EQ(XEnc::Decode(letters), bytes);
}

TEST(NumSystem, WritesTheLeastSignificantDigitFirst)
{
    // Digits run A to Z, a to z, 0 to 9, so 62 is digit 0 and then digit 1, "AB". Zero has no
    // digits.
    const std::pair<uint64_t, const char*> cases[] = {{0, ""}, {1, "B"}, {61, "9"}, {62, "AB"}, {3844, "AAB"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(NumSystem::ToString<62>(value), text);
    EXPECT_EQ(NumSystem::charOfValue(64), '?');
    // An unknown character reads as 0, the same as 'A'.
    EXPECT_EQ(NumSystem::valueOfChar('\xE9'), 0);
}

// The first four are from RFC 1321. The rest, from md5sum, lie around the lengths where the padding changes.
TEST(MD5, MatchesKnownDigestsHoweverTheMessageIsCut)
{
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {std::string(1000, 'a'), "cabe45dcc9ae5b66ba86600cca6b8ba8"}};
    MD5Util md5;
    for (const auto& [message, digest] : cases) {
        // Pieces of 37 bytes straddle the 64-byte block boundaries, and 1000 passes each message
        // whole. The one hasher is used throughout, so `start` must clear what the previous round
        // left.
        for (const size_t piece : {1, 37, 1000}) {
            md5.start();
            for (size_t at = 0; at < message.size(); at += piece)
                md5.update(message.substr(at, piece));
            EXPECT_EQ(md5.finish(false), digest) << message.size() << " bytes in pieces of " << piece;
        }
    }

    EXPECT_EQ(MD5Util::Encode("abc", 3), "900150983CD24FB0D6963F7D28E17F72");
    md5.start();
    md5.update("abc");
    // The number is bytes 4 to 11 of the digest, 3c d2 4f b0 d6 96 3f 7d, read with the lowest
    // byte first.
    EXPECT_EQ(md5.finishInNumber(), 9025098027098952252u);
}

/*
 * Turns bytes into text and back as percent-encoding, hexadecimal, Base64 and masked letter pairs.
 * The first two share the digit helpers at the top, while Base64 takes its alphabet from
 * NumSystem. Their decoders drop an incomplete group at the end and read an unknown digit as 0, so
 * malformed input still yields bytes.
 */
#include "velk/Encoders.h"

#include "velk/NumSystem.h"

#include <algorithm>

namespace {

constexpr size_t kBase64GroupBytes = 3;
constexpr size_t kBase64GroupDigits = 4;
constexpr int kHighLetterMask = 0x9;
constexpr int kLowLetterMask = 0x6;

bool isBetween(char c, char first, char last)
{
    return c >= first && c <= last;
}

bool isAlphanumeric(char c)
{
    return isBetween(c, '0', '9') || isBetween(c, 'a', 'z') || isBetween(c, 'A', 'Z');
}

bool isHexDigit(char c)
{
    return isBetween(c, '0', '9') || isBetween(c, 'a', 'f') || isBetween(c, 'A', 'F');
}

bool isBase64Digit(char c)
{
    // An unknown character has the value 0, which maps back to 'A' and so differs from it; only
    // real digits survive the round trip.
    return NumSystem::charOfValue(NumSystem::valueOfChar(c)) == c;
}

int hexValue(char c)
{
    if (!isHexDigit(c))
        return 0;
    // ASCII puts digits before capitals and capitals before small letters, so two comparisons pick
    // the base: 'b' gives 1 + 10 = 11.
    return c <= '9' ? c - '0' : c - (c <= 'F' ? 'A' : 'a') + 10;
}

char hexDigit(uint64_t value, bool upperCase)
{
    return (upperCase ? "0123456789ABCDEF" : "0123456789abcdef")[value & 0xF];
}

void appendHex(std::string& text, unsigned char byte, bool upperCase)
{
    text += hexDigit(byte >> 4, upperCase);
    text += hexDigit(byte, upperCase);
}

char byteOfHex(char high, char low)
{
    return static_cast<char>(hexValue(high) << 4 | hexValue(low));
}

size_t base64Padding(std::string_view text)
{
    return text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
}

} // namespace

namespace velk {

std::string URLEncoder::Encode(std::string_view bytes, bool upperCase)
{
    std::string text;
    for (const char byte : bytes) {
        if (isAlphanumeric(byte)) {
            text += byte;
        } else {
            text += '%';
            appendHex(text, byte, upperCase);
        }
    }
    return text;
}

Bytes URLEncoder::Decode(std::string_view text)
{
    Bytes bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes.push_back(text[i]);
            continue;
        }
        // Moves to the second digit, and the loop's increment then leaves the escape. A text that
        // ends in "%4" puts i past the end and adds nothing.
        i += 2;
        if (i < text.size())
            bytes.push_back(byteOfHex(text[i - 1], text[i]));
    }
    return bytes;
}

bool URLEncoder::IsValidCoded(std::string_view text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && !std::ranges::all_of(text.substr(i + 1, 2), isHexDigit))
            return false;
    }
    return true;
}

std::string Base16Encoder::Encode(std::string_view bytes, bool upperCase)
{
    std::string text;
    for (const char byte : bytes)
        appendHex(text, byte, upperCase);
    return text;
}

Bytes Base16Encoder::Decode(std::string_view text)
{
    Bytes bytes;
    // Written as i + 1 because size() - 1 would wrap around on an empty text. An odd last digit is
    // left out.
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        bytes.push_back(byteOfHex(text[i], text[i + 1]));
    return bytes;
}

bool Base16Encoder::IsValidCoded(std::string_view text)
{
    return text.size() % 2 == 0 && std::ranges::all_of(text, isHexDigit);
}

std::string Base16Encoder::EncodeNum(uint64_t value, bool upperCase)
{
    std::string text;
    // Digits come out lowest first, so each goes in front: 0x1F gives "F", then "1F".
    for (; value != 0; value >>= 4)
        text.insert(text.begin(), hexDigit(value, upperCase));
    return text;
}

uint64_t Base16Encoder::DecodeNum(std::string_view text)
{
    uint64_t value = 0;
    // Beyond sixteen digits the first ones are shifted out at the top, so the last sixteen make
    // the value.
    for (const char digit : text)
        value = value << 4 | hexValue(digit);
    return value;
}

std::string Base64Encoder::Encode(std::string_view bytes)
{
    std::string text;
    for (size_t start = 0; start < bytes.size(); start += kBase64GroupBytes) {
        const std::string_view group = bytes.substr(start, kBase64GroupBytes);
        uint32_t bits = 0;
        // A short last group is filled up with zero bytes, so the shifts below suit every group.
        for (size_t i = 0; i < kBase64GroupBytes; ++i)
            bits = bits << 8 | (i < group.size() ? static_cast<unsigned char>(group[i]) : 0);
        // A group of n bytes fills n + 1 digits and '=' takes the other places. The single byte
        // 0x4D makes bits 0x4D0000, digits 19 and 16, and so "TQ==".
        for (size_t i = 0; i < kBase64GroupDigits; ++i)
            text += i <= group.size() ? NumSystem::charOfValue(bits >> (18 - 6 * i) & 0x3F) : '=';
    }
    return text;
}

Bytes Base64Encoder::Decode(std::string_view text)
{
    text.remove_suffix(text.size() % kBase64GroupDigits);
    Bytes bytes;
    for (size_t start = 0; start < text.size(); start += kBase64GroupDigits) {
        uint32_t bits = 0;
        for (const char digit : text.substr(start, kBase64GroupDigits))
            bits = bits << 6 | NumSystem::valueOfChar(digit);
        for (const int shift : {16, 8, 0})
            bytes.push_back(static_cast<char>(bits >> shift));
    }
    // '=' was decoded as 0, so each group gave three bytes; "TQ==" gave 4D 00 00 and loses the
    // last two. Padding implies a whole group, so the size cannot drop below zero.
    bytes.resize(bytes.size() - base64Padding(text));
    return bytes;
}

bool Base64Encoder::IsValidCoded(std::string_view text)
{
    // At most two '=' are cut from the end. One that stands earlier is no digit and fails the
    // test.
    return text.size() % kBase64GroupDigits == 0 &&
           std::ranges::all_of(text.substr(0, text.size() - base64Padding(text)), isBase64Digit);
}

} // namespace velk

velk::Bytes XEnc::Encode(const velk::Bytes& bytes)
{
    velk::Bytes letters;
    // The byte must be unsigned: a negative one would shift to a negative half and give a
    // character outside 'A' to 'P'.
    for (const unsigned char byte : bytes) {
        // 0x4D gives 4 ^ 9 = 13, 'N', and then 13 ^ 6 = 11, 'L'.
        letters.push_back(static_cast<char>('A' + ((byte >> 4) ^ kHighLetterMask)));
        letters.push_back(static_cast<char>('A' + ((byte & 0xF) ^ kLowLetterMask)));
    }
    return letters;
}

velk::Bytes XEnc::Decode(const velk::Bytes& letters)
{
    velk::Bytes bytes;
    for (size_t i = 0; i + 1 < letters.size(); i += 2) {
        // The same XOR takes the mask off again. & 0xF keeps a character outside 'A' to 'P' from
        // spilling into the other half of the byte.
        const int high = ((letters[i] - 'A') & 0xF) ^ kHighLetterMask;
        const int low = ((letters[i + 1] - 'A') & 0xF) ^ kLowLetterMask;
        bytes.push_back(static_cast<char>(high << 4 | low));
    }
    return bytes;
}

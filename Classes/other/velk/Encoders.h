#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Bytes as text. No decoder reports errors: a character it does not know counts as 0. Ask IsValidCoded first to tell.

namespace velk {

using Bytes = std::vector<char>;

inline std::string_view asText(const void* data, size_t length)
{
    return {static_cast<const char*>(data), length};
}

inline std::string_view asText(const Bytes& bytes)
{
    return {bytes.data(), bytes.size()};
}

/// Percent-encoding of everything but ASCII letters and digits.
class URLEncoder {
public:
    static std::string Encode(std::string_view bytes, bool upperCase);
    static Bytes Decode(std::string_view text);
    static bool IsValidCoded(std::string_view text);

    static std::string Encode(const void* data, size_t length, bool upperCase)
    {
        return Encode(asText(data, length), upperCase);
    }
    static Bytes Decode(const void* data, size_t length) { return Decode(asText(data, length)); }
    static bool IsValidCoded(const void* data, size_t length) { return IsValidCoded(asText(data, length)); }
};

/// Two hexadecimal digits a byte.
class Base16Encoder {
public:
    static std::string Encode(std::string_view bytes, bool upperCase);
    static Bytes Decode(std::string_view text);
    static bool IsValidCoded(std::string_view text);

    /// Without leading zeros, so 0 is the empty text.
    static std::string EncodeNum(uint64_t value, bool upperCase);
    static uint64_t DecodeNum(std::string_view text);

    static std::string Encode(const void* data, size_t length, bool upperCase)
    {
        return Encode(asText(data, length), upperCase);
    }
    static Bytes Decode(const void* data, size_t length) { return Decode(asText(data, length)); }
    static bool IsValidCoded(const void* data, size_t length) { return IsValidCoded(asText(data, length)); }
};

/// RFC 4648 Base64 with padding and no line breaks.
class Base64Encoder {
public:
    static std::string Encode(std::string_view bytes);
    /// Characters after the last whole group of four are ignored.
    static Bytes Decode(std::string_view text);
    static bool IsValidCoded(std::string_view text);

    static std::string Encode(const void* data, size_t length) { return Encode(asText(data, length)); }
    static Bytes Decode(const void* data, size_t length) { return Decode(asText(data, length)); }
    static bool IsValidCoded(const void* data, size_t length) { return IsValidCoded(asText(data, length)); }
};

} // namespace velk

/// Two letters from "A" to "P" a byte, lightly masked.
class XEnc {
public:
    static velk::Bytes Encode(const velk::Bytes& bytes);
    static velk::Bytes Decode(const velk::Bytes& letters);
};

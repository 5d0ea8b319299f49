#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// Numbers in any base up to 64, written with the Base64 alphabet.
class NumSystem {
public:
    static constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    /// Least significant digit first; 0 is the empty text.
    template <unsigned Base>
    static std::string ToString(uint64_t value)
    {
        static_assert(Base >= 2 && Base <= kDigits.size());
        std::string text;
        for (; value != 0; value /= Base)
            text += charOfValue(value % Base);
        return text;
    }

    static constexpr char charOfValue(uint64_t value) { return value < kDigits.size() ? kDigits[value] : '?'; }

    /// 0 for a character that is no digit.
    static constexpr int valueOfChar(char digit) { return kValues[static_cast<unsigned char>(digit)]; }

private:
    static constexpr std::array<int8_t, 256> kValues = [] {
        std::array<int8_t, 256> values{};
        for (size_t value = 0; value < kDigits.size(); ++value)
            values[static_cast<unsigned char>(kDigits[value])] = static_cast<int8_t>(value);
        return values;
    }();
};

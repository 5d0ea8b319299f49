#pragma once

/// The members that packed records are made of, besides plain numbers.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// An element of a number array in a packed record. It converts to and from `T` at any address, where a pointer into
/// a plain array would be misaligned.
template <class T>
struct [[gnu::packed]] Unaligned {
    T value;

    operator T() const { return value; }

    Unaligned& operator=(T number)
    {
        value = number;
        return *this;
    }
};

/// The bytes before the first NUL, or all of them.
std::string readFixedText(std::span<const char> field);
/// Stores as many whole UTF-8 characters as leave room for a NUL, and zeroes the rest.
void writeFixedText(std::span<char> field, std::string_view text);

/// A NUL-padded text of fixed width in a packed record. A peer may fill it to the last byte.
template <size_t Width>
struct FixedText {
    char bytes[Width];

    std::string str() const { return readFixedText(bytes); }

    FixedText& operator=(std::string_view text)
    {
        writeFixedText(bytes, text);
        return *this;
    }
};

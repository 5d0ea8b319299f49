#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace velk {

/// A whole number as decimal text.
template <std::integral T>
std::string NumToString(T number)
{
    return std::to_string(number);
}

/// The number that a text begins with, in any locale: 0 when there is none, the nearest limit when it is out of range.
/// T is int, long, one of their unsigned forms, float or double.
template <typename T>
T StringToNumber(std::string_view text);

} // namespace velk

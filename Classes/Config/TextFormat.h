/// printf for patterns that the compiler cannot check, such as those of the text table.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

/// A value that knows its type. It only refers to a text, so it lives no longer than the call.
struct TextArgument {
    TextArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    TextArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
    TextArgument(std::string_view text) : value(text) {}
    TextArgument(const std::string& text) : value(text) {}
    TextArgument(const char* text) : value(text) {}

    std::variant<int64_t, double, std::string_view> value;
};

/// Fills in the pattern's conversions in order. Length letters are ignored ("%d" takes 64 bits), a value of another
/// type is converted, and a conversion that is unknown or has no value left stays in the text as it is.
std::string formatText(std::string_view pattern, std::initializer_list<TextArgument> arguments);

#include "Config/TextFormat.h"

#include "velk/Format.h"

#include <cmath>
#include <optional>

namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kIntegerLetters = "diuxXo";
constexpr std::string_view kRealLetters = "fFeEgG";
constexpr size_t kMaxWidthDigits = 3;

struct Conversion {
    /// The percent sign with the flags, width and precision after it.
    std::string style;
    char letter;
    size_t length;
};

bool isOneOf(char letter, std::string_view letters)
{
    return letters.find(letter) != std::string_view::npos;
}

/// Reads the conversion at the start of the text, which is a percent sign.
std::optional<Conversion> readConversion(std::string_view text)
{
    size_t position = 1;
    const auto skip = [&](std::string_view letters, size_t most = std::string_view::npos) {
        for (; most > 0 && position < text.size() && isOneOf(text[position], letters); --most)
            ++position;
    };
    skip("-+ #0");
    skip(kDigits, kMaxWidthDigits);
    skip(".", 1);
    skip(kDigits, kMaxWidthDigits);
    const size_t styleLength = position;
    skip("hljzt");

    const char letter = position < text.size() ? text[position] : '\0';
    if (letter != 's' && !isOneOf(letter, kIntegerLetters) && !isOneOf(letter, kRealLetters))
        return std::nullopt;
    return Conversion{std::string(text.substr(0, styleLength)), letter, position + 1};
}

std::string print(const Conversion& conversion, std::string_view text)
{
    const std::string style = conversion.letter == 's' ? conversion.style : "%";
    return velk::format((style + 's').c_str(), std::string(text).c_str());
}

std::string print(const Conversion& conversion, double number)
{
    if (isOneOf(conversion.letter, kRealLetters))
        return velk::format((conversion.style + conversion.letter).c_str(), number);
    return conversion.letter == 's' ? velk::format("%g", number) : velk::format("%.0f", std::trunc(number));
}

std::string print(const Conversion& conversion, int64_t number)
{
    if (isOneOf(conversion.letter, kRealLetters))
        return print(conversion, static_cast<double>(number));
    if (conversion.letter == 's')
        return print(conversion, std::to_string(number));
    return velk::format((conversion.style + "ll" + conversion.letter).c_str(), static_cast<long long>(number));
}

} // namespace

std::string formatText(std::string_view pattern, std::initializer_list<TextArgument> arguments)
{
    std::string text;
    const TextArgument* next = arguments.begin();
    while (!pattern.empty()) {
        const auto conversion = pattern[0] == '%' && next != arguments.end() ? readConversion(pattern) : std::nullopt;
        if (conversion) {
            text += std::visit([&](auto value) { return print(*conversion, value); }, (next++)->value);
            pattern.remove_prefix(conversion->length);
        } else {
            text += pattern[0];
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return text;
}

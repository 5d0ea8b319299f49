/*
 * Asks the player for a number and hands it on only if `parse` accepts the text. A cancel ends
 * quietly, while a refused text brings up a tip that stays until pressed.
 */
#include "Part/NumberEntry.h"

#include "Config/TextMng.h"
#include "Guarded.h"
#include "Menu/MenuTips.h"
#include "shared/android/TextInput.h"

#include <charconv>

namespace {

constexpr std::string_view kSpaces = " \t\r\n";

} // namespace

std::optional<int64_t> NumberEntry::parse(std::string_view text)
{
    const size_t first = text.find_first_not_of(kSpaces);
    // Covers empty and all-space texts; without it, `substr` would throw on `npos`.
    if (first == std::string_view::npos)
        return std::nullopt;
    // For " 42 " the first character kept is at 1 and the last at 2, so the length is 2 - 1 + 1 =
    // 2.
    text = text.substr(first, text.find_last_not_of(kSpaces) - first + 1);

    // from_chars alone would take a minus sign and stop quietly at the first letter.
    if (text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Digits alone can still be too many: 9223372036854775808, one above the limit, comes back as
    // an out-of-range error.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

void NumberEntry::ask(engine::Node* owner, const char* titleKey, std::function<void(int64_t)> onNumber)
{
    auto answered = [onNumber = std::move(onNumber)](bool confirmed, const std::string& text) {
        if (!confirmed)
            return;
        if (const std::optional<int64_t> number = parse(text))
            onNumber(*number);
        else
            MenuTips::ShowTips(refusal(), MenuTips::kUntilPressed);
    };
    Zorv::Text::InputString(TextMng::get(titleKey), Zorv::Text::kInputNumber, guarded(owner, std::move(answered)), 0, 0,
                            "", false);
}

std::string NumberEntry::refusal()
{
    return TextMng::getFmt("WholeNumberOnly_L", static_cast<long long>(kLargest));
}

/// Amounts and player ids typed by the player: whole numbers of digits only that fit 64 bits, refused clearly
/// otherwise, so that no sign, exponent or overflow ever reaches a request.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Node;
}

class NumberEntry {
public:
    /// The largest number that a player may type.
    static constexpr int64_t kLargest = INT64_MAX;

    /// The number that the text spells, spaces around it allowed; nothing for an empty text, a sign, any other
    /// character, or a number above kLargest.
    static std::optional<int64_t> parse(std::string_view text);

    /// Asks through the host's text input, titled with the text-table entry. A confirmed number goes to
    /// `onNumber` while `owner` is in the scene; anything else shows why it is refused. A cancel changes nothing.
    static void ask(engine::Node* owner, const char* titleKey, std::function<void(int64_t)> onNumber);

    /// What the player reads when the text is refused.
    static std::string refusal();
};

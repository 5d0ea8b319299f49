/// Values from the wire are checked where they are decoded, not where they are used: a bad one is logged and skipped
/// there, and goes no further.
#pragma once

#include <cstdint>
#include <optional>

namespace WireValues {

/// False, and a line in the log, for a value of that message that is out of range.
bool accept(int messageId, bool isValid);

/// The coins of a balance, or nothing for a figure that no balance can be. No balance is below 0, and every one stays
/// below the mark that stands for a room without an upper score limit, which a balance that reached it could not
/// enter. So a figure outside that range has been spoilt on its way, and no screen shows it.
std::optional<int64_t> balance(int messageId, int64_t figure);
std::optional<int64_t> balance(int messageId, uint64_t figure);
/// The same for the score on a player's card, which many messages carry.
std::optional<int64_t> cardBalance(uint32_t playerId, int64_t figure);

} // namespace WireValues

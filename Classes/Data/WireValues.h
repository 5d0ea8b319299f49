/// Values from the wire are checked where they are decoded, not where they are used: a bad one is logged and skipped
/// there, and goes no further.
#pragma once

#include "Data/CItemPair.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

struct ItemPair;

namespace WireValues {

/// False, and a line in the log, for a value of that message that is out of range.
bool accept(int messageId, bool isValid);

/// Whether the figure can be a balance, a pool, a count or an amount of experience. None is below 0, and every one
/// stays below the mark that stands for a room without an upper score limit, which a balance that reached it could
/// not enter. So a figure outside that range has been spoilt on its way, and no screen shows it; and two of them add up
/// without overflow.
bool isFigure(int64_t figure);

/// The coins of a balance, or nothing for a figure that no balance can be.
std::optional<int64_t> balance(int messageId, int64_t figure);
std::optional<int64_t> balance(int messageId, uint64_t figure);

/// Whether the figure passes, and what a field of that type keeps of it, its low bits, is not below 0 either.
template <class Kept>
bool fits(int64_t figure)
{
    return isFigure(figure) && std::cmp_greater_equal(static_cast<Kept>(figure), 0);
}

/// A pool, a count or an amount of experience, as a field of that type keeps it, or nothing for a figure that none
/// can be.
template <class Kept = int64_t>
std::optional<Kept> count(int messageId, int64_t figure)
{
    if (!accept(messageId, fits<Kept>(figure)))
        return std::nullopt;
    return static_cast<Kept>(figure);
}

/// False, and a line in the log, for a value on a player's card, which many messages carry.
bool acceptOnCard(uint32_t playerId, bool isValid);

/// The same as `count` for a figure on a player's card: the score, the bank's deposit, experience or tickets.
template <class Kept = int64_t>
std::optional<Kept> onCard(uint32_t playerId, int64_t figure)
{
    if (!acceptOnCard(playerId, fits<Kept>(figure)))
        return std::nullopt;
    return static_cast<Kept>(figure);
}

/// False, and a line in the log, for an item's count.
bool acceptCount(int itemId, bool isValid);

/// The item with its count as a field of that type keeps it, or nothing for a count that no item can have.
template <class Kept = int64_t>
std::optional<CItemPair> item(int itemId, int64_t count)
{
    if (!acceptCount(itemId, fits<Kept>(count)))
        return std::nullopt;
    return CItemPair{itemId, static_cast<Kept>(count)};
}
/// The items of a list whose counts pass, in their order.
std::vector<CItemPair> items(const std::vector<ItemPair>& pairs);

/// The number of an order, which stays below 2^32: the stores take it as 32 bits. Whether 0, no order, may stand is
/// for each reply to say.
std::optional<uint32_t> orderId(int messageId, uint64_t id);

} // namespace WireValues

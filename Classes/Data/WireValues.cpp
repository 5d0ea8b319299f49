/*
 * Range checks for decoded values: each accept function logs a failure and returns the verdict
 * unchanged, so that a caller can log and branch in one step. The conversions build on them and
 * return nothing for a bad value.
 */
#include "Data/WireValues.h"

#include "Data/Rooms.h"
#include "Protocol/Records.h"
#include "velk/Log.h"

#include <limits>

namespace WireValues {

bool accept(int messageId, bool isValid)
{
    if (!isValid)
        velk::Log::Error(velk::kErrorTag, "Skipped a value out of range in message %d", messageId);
    return isValid;
}

bool isFigure(int64_t figure)
{
    return figure >= 0 && figure < CRoomBase::kNoMaxScore;
}

std::optional<int64_t> balance(int messageId, int64_t figure)
{
    return count(messageId, figure);
}

/// A signed figure below 0, taken as unsigned, lies beyond the range too.
std::optional<int64_t> balance(int messageId, uint64_t figure)
{
    // Compared while still unsigned, since a cast to int64_t first could turn a huge figure
    // negative.
    if (!accept(messageId, figure < uint64_t(CRoomBase::kNoMaxScore)))
        return std::nullopt;
    return int64_t(figure);
}

bool acceptOnCard(uint32_t playerId, bool isValid)
{
    if (!isValid)
        velk::Log::Error(velk::kErrorTag, "Skipped a value out of range on the card of player %u", playerId);
    return isValid;
}

bool acceptCount(int itemId, bool isValid)
{
    if (!isValid)
        velk::Log::Error(velk::kErrorTag, "Skipped a count out of range of item %d", itemId);
    return isValid;
}

// One bad count costs only its own item, so the result can be shorter than the list, and positions
// in the two need not match.
std::vector<CItemPair> items(const std::vector<ItemPair>& pairs)
{
    std::vector<CItemPair> passed;
    for (const ItemPair& pair : pairs) {
        if (const auto kept = item(pair.itemId, pair.count))
            passed.push_back(*kept);
    }
    return passed;
}

std::optional<uint32_t> orderId(int messageId, uint64_t id)
{
    // 4294967295 passes. 4294967296 is refused, where a bare cast would have made it 0, the mark
    // of no order.
    if (!accept(messageId, id <= std::numeric_limits<uint32_t>::max()))
        return std::nullopt;
    return uint32_t(id);
}

} // namespace WireValues

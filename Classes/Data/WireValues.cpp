#include "Data/WireValues.h"

#include "Data/Rooms.h"
#include "velk/Log.h"

namespace {

/// A signed figure below 0, taken as unsigned, lies beyond the range too.
bool isBalance(uint64_t figure)
{
    return figure < uint64_t(CRoomBase::kNoMaxScore);
}

} // namespace

namespace WireValues {

bool accept(int messageId, bool isValid)
{
    if (!isValid)
        velk::Log::Error(velk::kErrorTag, "Skipped a value out of range in message %d", messageId);
    return isValid;
}

std::optional<int64_t> balance(int messageId, uint64_t figure)
{
    if (!accept(messageId, isBalance(figure)))
        return std::nullopt;
    return int64_t(figure);
}

std::optional<int64_t> balance(int messageId, int64_t figure)
{
    return balance(messageId, uint64_t(figure));
}

std::optional<int64_t> cardBalance(uint32_t playerId, int64_t figure)
{
    if (isBalance(uint64_t(figure)))
        return figure;
    velk::Log::Error(velk::kErrorTag, "Skipped a balance out of range on the card of player %u", playerId);
    return std::nullopt;
}

} // namespace WireValues

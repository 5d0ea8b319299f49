#include "server/handlers/Handlers.h"

#include "Protocol/ItemMessages.h"
#include "server/hall/Grants.h"
#include "server/hall/Hall.h"
#include "server/tables/Rewards.h"

namespace server {
namespace {

/// Why an item may not be opened or given.
enum BagRefusal : uint8_t { kUnknownItem = 2, kTooFew = 3, kVipTooLow = 4, kNotGiftable = 5 };

std::optional<ItemInfo> definitionOf(const Player& player, uint16_t itemId)
{
    for (const ItemInfo& item : tables::items(*player.edition)) {
        if (item.itemId == itemId)
            return item;
    }
    return std::nullopt;
}

/// Only the bag's own items, in a count that the player has; the built-in ones are attributes, not things to hand on.
std::optional<uint8_t> refusalToTake(const Player& player, const std::optional<ItemInfo>& item, int64_t count)
{
    if (!item)
        return kUnknownItem;
    if (count < 1 || count > player.counter(bagCounter(item->itemId)))
        return kTooFew;
    return std::nullopt;
}

void take(Player& player, uint16_t itemId, int64_t count)
{
    player.setCounter(bagCounter(itemId), player.counter(bagCounter(itemId)) - count);
}

void openItem(Player& player, const req_open_item& request)
{
    const std::optional<ItemInfo> item = definitionOf(player, request.itemId);
    std::optional<uint8_t> refusal = refusalToTake(player, item, request.count);
    if (!refusal && player.account().vipLevel() < item->vipLevelNeeded)
        refusal = kVipTooLow;
    if (refusal) {
        player.answer<res_open_item>(*refusal);
        return;
    }

    take(player, request.itemId, request.count);
    // The reply first, so that the client's success text comes before the score it announces.
    player.answer<res_open_item>(kResultOk);
    for (int64_t opened = 0; opened < request.count; ++opened)
        grant(player, item->items());
}

/// An online player is granted as usual; one who is away finds the items in the bag on the next login. Robots keep no
/// bag, so what they are given is gone.
void hand(Player& giver, uint32_t receiverId, ItemPair item)
{
    Hall& hall = giver.hall();
    if (Player* receiver = hall.findOnline(receiverId))
        grant(*receiver, item);
    else if (hall.storage().findAccount(receiverId))
        hall.storage().setCounter(receiverId, bagCounter(item.itemId),
                                  hall.storage().counter(receiverId, bagCounter(item.itemId)) + item.count);
}

void giveItems(Player& player, const req_exchange_items& request)
{
    std::optional<uint8_t> refusal;
    if (request.receiverId == player.id())
        refusal = res_exchange_items::kToSelf;
    else if (!player.hall().findDetail(request.receiverId))
        refusal = res_exchange_items::kNoSuchPlayer;
    else if (request.items.empty())
        refusal = res_exchange_items::kNothing;
    for (const ItemPair& pair : request.items) {
        if (refusal)
            break;
        const std::optional<ItemInfo> item = definitionOf(player, pair.itemId);
        refusal = refusalToTake(player, item, pair.count);
        if (!refusal && !item->giftable)
            refusal = kNotGiftable;
    }
    // Two pairs of one item could each pass alone and together give more than is owned.
    for (size_t first = 0; !refusal && first < request.items.size(); ++first) {
        for (size_t second = first + 1; second < request.items.size(); ++second) {
            if (request.items[first].itemId == request.items[second].itemId)
                refusal = kTooFew;
        }
    }
    if (refusal) {
        player.answer<res_exchange_items>(*refusal);
        return;
    }

    for (const ItemPair& pair : request.items) {
        take(player, pair.itemId, pair.count);
        hand(player, request.receiverId, pair);
    }
    player.answer<res_exchange_items>(kResultOk);
}

} // namespace

void addBagHandlers(Handlers& handlers)
{
    handlers.add(openItem);
    handlers.add(giveItems);
}

} // namespace server

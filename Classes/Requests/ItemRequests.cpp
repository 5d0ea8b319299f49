/*
 * Sends the requests for the item list, the player's bag and the ticket store. The senders keep no
 * state and hand their arguments to `ask` in wire order.
 */
#include "ClientHelper.h"

#include "Protocol/ItemMessages.h"
#include "Protocol/TicketMessages.h"
#include "Requests/Send.h"

using namespace Requests;

bool ClientHelper::DoRequestItemsInfo(const ReplyHandler<res_item_list>& handler)
{
    return ask<req_item_list>(handler);
}

bool ClientHelper::DoRequestBag(const ReplyHandler<res_bag_items>& handler)
{
    return ask<req_bag_items>(handler);
}

bool ClientHelper::DoUseItem(int itemId, int64_t count, const ReplyHandler<res_open_item>& handler)
{
    return ask<req_open_item>(handler, itemId, count);
}

bool ClientHelper::DoSendItem(uint32_t uid, int itemId, int count, const ReplyHandler<res_exchange_items>& handler)
{
    // The message takes a list, so the single item is wrapped in one. A braced list refuses an
    // implicit narrowing from int, hence the cast; it keeps the low 16 bits, so an id of 65537
    // would go out as 1.
    const std::vector<ItemPair> items = {{static_cast<uint16_t>(itemId), count}};
    return ask<req_exchange_items>(handler, uid, items);
}

bool ClientHelper::DoRequestTicketStoreList(const ReplyHandler<res_ticket_store_list>& handler)
{
    return ask<req_ticket_store_list>(handler);
}

bool ClientHelper::DoExchangeTickets(int itemId, const ReplyHandler<res_exchange_tickets>& handler)
{
    return ask<req_exchange_tickets>(handler, itemId);
}

bool ClientHelper::DoGetTicketExchangeHistory(const ReplyHandler<res_get_tickets_history>& handler)
{
    return ask<req_get_tickets_history>(handler);
}

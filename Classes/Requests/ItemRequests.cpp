#include "ClientHelper.h"

#include "Protocol/ItemMessages.h"
#include "Protocol/TicketMessages.h"
#include "Requests/Send.h"

using namespace Requests;

bool ClientHelper::DoRequestItemsInfo(const Handler& handler)
{
    return ask<req_item_list, res_item_list>(handler);
}

bool ClientHelper::DoRequestBag(const Handler& handler)
{
    return ask<req_bag_items, res_bag_items>(handler);
}

bool ClientHelper::DoUseItem(int itemId, int64_t count, const Handler& handler)
{
    return ask<req_open_item, res_open_item>(handler, itemId, count);
}

bool ClientHelper::DoSendItem(uint32_t uid, int itemId, int count, const Handler& handler)
{
    const std::vector<ItemPair> items = {{static_cast<uint16_t>(itemId), count}};
    return ask<req_exchange_items, res_exchange_items>(handler, uid, items);
}

bool ClientHelper::DoRequestTicketStoreList(const Handler& handler)
{
    return ask<req_ticket_store_list, res_ticket_store_list>(handler);
}

bool ClientHelper::DoExchangeTickets(int itemId, const Handler& handler)
{
    return ask<req_exchange_tickets, res_exchange_tickets>(handler, itemId);
}

bool ClientHelper::DoGetTicketExchangeHistory(const Handler& handler)
{
    return ask<req_get_tickets_history, res_get_tickets_history>(handler);
}

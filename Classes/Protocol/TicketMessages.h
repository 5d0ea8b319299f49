#pragma once

/// Ids 800 to 806: the store in which lottery tickets buy prizes.

#include "Protocol/Message.h"
#include "Protocol/Packed.h"

/// One prize.
struct [[gnu::packed]] TicketStoreItem {
    uint16_t itemId = 0;
    uint8_t reserved = 0;
    uint8_t vipLevelNeeded = 0;
    uint32_t ticketsNeeded = 0;
    uint32_t stock = 0;
    FixedText<65> name{};
};
static_assert(sizeof(TicketStoreItem) == 77);

/// One past exchange.
struct [[gnu::packed]] TicketHistoryItem {
    static constexpr uint8_t kIssued = 4;

    FixedText<65> name{};
    uint32_t time = 0; ///< Seconds since 1970.
    uint8_t state = 0; ///< Anything but kIssued is still waiting.
};
static_assert(sizeof(TicketHistoryItem) == 70);

struct req_ticket_store_list : Message<req_ticket_store_list, 800> {
    using Reply = struct res_ticket_store_list;
};

struct res_ticket_store_list : Message<res_ticket_store_list, 801> {
    std::vector<TicketStoreItem> prizes;

    bool fields(auto& visit) { return visit(prizes); }
};

struct req_exchange_tickets : Message<req_exchange_tickets, 803> {
    using Reply = struct res_exchange_tickets;
    uint16_t itemId = 0;

    bool fields(auto& visit) { return visit(itemId); }
};

struct res_exchange_tickets : Message<res_exchange_tickets, 804, ResultOnly> {
    enum Result : uint8_t { kInfoTooLong = 3, kNotEnoughTickets = 4, kNoStock = 10 };
};

struct req_get_tickets_history : Message<req_get_tickets_history, 805> {
    using Reply = struct res_get_tickets_history;
};

struct res_get_tickets_history : Message<res_get_tickets_history, 806> {
    uint8_t last = 0; ///< 0: another reply follows.
    std::vector<TicketHistoryItem> history;

    bool fields(auto& visit) { return visit(last, history); }
};

/*
 * Carries operators' commands, online and ticket figures, red envelopes, activity times and mails.
 * Each request names its answer's type as Reply, and a request without fields has nothing to send
 * but its header. Where an answer has both a result and a list, the result goes first, so it is
 * already set if the list breaks off.
 */
#pragma once

/// Ids 550 to 565: the operators' tools. The game client neither sends nor reads them.

#include "Protocol/Message.h"
#include "Protocol/Records.h"

/// The layout of this record and the next two is the server's own.
struct [[gnu::packed]] GmOnlineCount {
    uint8_t bytes[6]{};
};
// The reader divides the bytes left by this size: with 15 left and a count of 3, it keeps two
// records and then fails.
static_assert(sizeof(GmOnlineCount) == 6);

struct [[gnu::packed]] GmOnlinePlayer {
    uint8_t bytes[78]{};
};
static_assert(sizeof(GmOnlinePlayer) == 78);

struct [[gnu::packed]] GmTicketStock {
    uint8_t bytes[10]{};
};
static_assert(sizeof(GmTicketStock) == 10);

struct req_gm_cmd : Message<req_gm_cmd, 550> {
    using Reply = struct res_gm_cmd;
    std::string command;
    // Travels as a 16-bit count and then the texts; an empty list still takes the two bytes of the
    // count.
    std::vector<std::string> arguments;

    bool fields(auto& visit) { return visit(command, arguments); }
};

struct res_gm_cmd : Message<res_gm_cmd, 551> {
    uint8_t result = 0;
    std::vector<std::string> lines;

    bool fields(auto& visit) { return visit(result, lines); }
};

struct req_get_online_info : Message<req_get_online_info, 552> {
    using Reply = struct res_get_online_info;
};

struct res_get_online_info : Message<res_get_online_info, 553> {
    uint8_t result = 0;
    std::vector<GmOnlineCount> counts;

    bool fields(auto& visit) { return visit(result, counts); }
};

struct req_get_online_list : Message<req_get_online_list, 554> {
    using Reply = struct res_get_online_list;
};

struct res_get_online_list : Message<res_get_online_list, 555> {
    uint8_t result = 0;
    // At most 104 fit a frame of 8191 bytes: 4 + 1 + 2 + 104 x 78 = 8119.
    std::vector<GmOnlinePlayer> players;

    bool fields(auto& visit) { return visit(result, players); }
};

struct req_gm_red_envelope : Message<req_gm_red_envelope, 556> {
    using Reply = struct res_gm_red_envelope;
    uint16_t shares = 0;
    uint32_t score = 0;
    uint8_t vipLevelNeeded = 0;

    // Visited one by one, the fields travel without padding: 2 + 4 + 1 = 7 bytes, whatever the
    // struct's layout in memory.
    bool fields(auto& visit) { return visit(shares, score, vipLevelNeeded); }
};

struct res_gm_red_envelope : Message<res_gm_red_envelope, 557, ResultOnly> {};

struct req_set_activity_time : Message<req_set_activity_time, 558> {
    using Reply = struct res_set_activity_time;
    uint32_t startTime = 0;
    uint32_t endTime = 0;

    // Both have the same type, so swapping them here would still compile and read.
    bool fields(auto& visit) { return visit(startTime, endTime); }
};

struct res_set_activity_time : Message<res_set_activity_time, 559, ResultOnly> {};
struct req_get_ticket_item_stocks : Message<req_get_ticket_item_stocks, 560> {
    using Reply = struct res_get_ticket_item_stocks;
};

struct res_get_ticket_item_stocks : Message<res_get_ticket_item_stocks, 561> {
    std::vector<GmTicketStock> stocks;

    bool fields(auto& visit) { return visit(stocks); }
};

struct req_set_ticket_item_stock : Message<req_set_ticket_item_stock, 562> {
    using Reply = struct res_set_ticket_item_stock;
    uint16_t itemId = 0;
    uint32_t stock = 0;

    bool fields(auto& visit) { return visit(itemId, stock); }
};

struct res_set_ticket_item_stock : Message<res_set_ticket_item_stock, 563> {
    uint8_t result = 0;
    // Names the item again, so the answer can be understood without its request.
    uint16_t itemId = 0;
    uint32_t stock = 0;

    bool fields(auto& visit) { return visit(result, itemId, stock); }
};

struct req_gm_get_mails : Message<req_gm_get_mails, 564> {
    using Reply = struct res_gm_get_mails;
};

struct res_gm_get_mails : Message<res_gm_get_mails, 565> {
    uint8_t result = 0;
    // MailInfo has to be a RawField, of fixed size and without padding, or this list could not be
    // visited.
    std::vector<MailInfo> mails;

    bool fields(auto& visit) { return visit(result, mails); }
};

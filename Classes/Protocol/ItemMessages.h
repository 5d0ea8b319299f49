/*
 * Gives each item message its id and one list of fields, empty for those that are only a header,
 * from which Message derives both writing and reading. The order of the arguments in visit is the
 * order on the wire, so client and server must change it together. Requests name their answer in
 * Reply, while ntf_item_dropped is named by none and has no request to wait for.
 */
#pragma once

/// Ids 850 to 860: item definitions, the bag, and opening, giving and finding items.

#include "Protocol/Message.h"
#include "Protocol/Records.h"

struct req_item_list : Message<req_item_list, 850> {
    using Reply = struct res_item_list;
};

struct res_item_list : Message<res_item_list, 851> {
    std::vector<ItemInfo> items;

    bool fields(auto& visit) { return visit(items); }
};

struct req_bag_items : Message<req_bag_items, 852> {
    using Reply = struct res_bag_items;
};

struct res_bag_items : Message<res_bag_items, 853> {
    std::vector<ItemPair> items;

    bool fields(auto& visit) { return visit(items); }
};

struct req_open_grid : Message<req_open_grid, 854> {
    using Reply = struct res_open_grid;
    uint32_t grid = 0;

    bool fields(auto& visit) { return visit(grid); }
};

struct res_open_grid : Message<res_open_grid, 855, ResultOnly> {};

struct req_open_item : Message<req_open_item, 856> {
    using Reply = struct res_open_item;
    uint16_t itemId = 0;
    int64_t count = 0;

    bool fields(auto& visit) { return visit(itemId, count); }
};

struct res_open_item : Message<res_open_item, 857, ResultOnly> {
    // Differs from kResultOk, so code that tests for 0 alone would take this result for a refusal.
    enum Result : uint8_t { kOpenedQuietly = 100 };
};

/// Gives items to another player.
struct req_exchange_items : Message<req_exchange_items, 858> {
    using Reply = struct res_exchange_items;
    uint32_t receiverId = 0;
    std::vector<ItemPair> items;

    bool fields(auto& visit) { return visit(receiverId, items); }
};

struct res_exchange_items : Message<res_exchange_items, 859, ResultOnly> {
    enum Result : uint8_t { kNoSuchPlayer = 6, kToSelf = 7, kNothing = 8 };
};

// Carries a single pair, where the bag and the gift carry lists, so two pairs need two messages.
struct ntf_item_dropped : Message<ntf_item_dropped, 860> {
    ItemPair item;

    bool fields(auto& visit) { return visit(item); }
};

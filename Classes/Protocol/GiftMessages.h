#pragma once

/// Ids 1250 to 1253: the welfare gifts that the server offers.

#include "Protocol/Message.h"
#include "Protocol/Records.h"

struct req_gift_list : Message<req_gift_list, 1250> {
    using Reply = struct res_gift_list;
};

/// One gift. It arrives unasked.
struct res_gift_list : Message<res_gift_list, 1251> {
    uint16_t giftId = 0;
    uint8_t claimable = 0;
    std::string title;
    std::string note; ///< Shown when the gift cannot be claimed.
    std::vector<ItemPair> contents;

    bool fields(auto& visit) { return visit(giftId, claimable, title, note, contents); }
};

struct req_gift_get : Message<req_gift_get, 1252> {
    using Reply = struct res_gift_get;
    uint16_t giftId = 0;

    bool fields(auto& visit) { return visit(giftId); }
};

struct res_gift_get : Message<res_gift_get, 1253> {
    uint8_t result = 0;
    std::vector<ItemPair> contents;

    bool fields(auto& visit) { return visit(result, contents); }
};

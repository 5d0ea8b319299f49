/*
 * Carries the friend list and the list of applicants page by page, and the steps of a friendship
 * from request to removal. A request names its answer's type as Reply, while ntf_friend_modified
 * is the Reply of none. Each fields() gives the members in the order in which they travel, for
 * writing and reading alike, so both ends must agree on order and types.
 */
#pragma once

/// Ids 250 to 262: the friend list and friend requests.

#include "Protocol/Message.h"
#include "Protocol/Records.h"

/// One entry of the friend list.
struct [[gnu::packed]] FriendPlayerInfo {
    PlayerSimpleInfo card;
    uint8_t online = 0;
    uint8_t serverGameType = 0; ///< Of the game that the friend is in, or was in last.
};
// The record travels as its raw bytes, 143 for the card and 2 more, so a change of size would
// shift the entries that follow.
static_assert(sizeof(FriendPlayerInfo) == 145);

struct req_get_friends_list : Message<req_get_friends_list, 250> {
    using Reply = struct res_get_friends_list;
    uint8_t page = 0; ///< The first is 1.

    bool fields(auto& visit) { return visit(page); }
};

struct res_get_friends_list : Message<res_get_friends_list, 251> {
    uint8_t page = 0;
    uint8_t pageCount = 0; ///< 0 for a player without friends.
    // At most 56 fit a frame of 8191 bytes: 4 for the header, 2 for the pages, 2 for the count and
    // 56 x 145 = 8120 make 8128.
    std::vector<FriendPlayerInfo> friends;

    bool fields(auto& visit) { return visit(page, pageCount, friends); }
};

/// Asks who wants to become the player's friend.
struct req_get_appl_list : Message<req_get_appl_list, 252> {
    using Reply = struct res_get_appl_list;
    uint8_t page = 0; ///< The first is 1.

    bool fields(auto& visit) { return visit(page); }
};

struct res_get_appl_list : Message<res_get_appl_list, 253> {
    uint8_t page = 0;
    uint8_t pageCount = 0;
    std::vector<PlayerSimpleInfo> applicants;

    bool fields(auto& visit) { return visit(page, pageCount, applicants); }
};

struct req_add_friend : Message<req_add_friend, 254> {
    using Reply = struct res_add_friend;
    uint32_t playerId = 0;

    bool fields(auto& visit) { return visit(playerId); }
};

struct res_add_friend : Message<res_add_friend, 255, ResultOnly> {
    // A full list on the other side is 23 here but 13 in res_accept_friend, so a result has to be
    // read together with its message.
    enum Result : uint8_t { kDailyLimit = 12, kAlreadyAsked = 21, kOtherListFull = 23 };
};

struct req_accept_friend : Message<req_accept_friend, 256> {
    using Reply = struct res_accept_friend;
    uint32_t playerId = 0;

    bool fields(auto& visit) { return visit(playerId); }
};

struct res_accept_friend : Message<res_accept_friend, 257, ResultOnly> {
    enum Result : uint8_t { kOwnListFull = 10, kOtherListFull = 13 };
};

struct req_refuse_friend : Message<req_refuse_friend, 258> {
    using Reply = struct res_refuse_friend;
    uint32_t playerId = 0;

    bool fields(auto& visit) { return visit(playerId); }
};

struct res_refuse_friend : Message<res_refuse_friend, 259, ResultOnly> {};

struct req_remove_friend : Message<req_remove_friend, 260> {
    using Reply = struct res_remove_friend;
    uint32_t playerId = 0;

    bool fields(auto& visit) { return visit(playerId); }
};

struct res_remove_friend : Message<res_remove_friend, 261, ResultOnly> {};

struct ntf_friend_modified : Message<ntf_friend_modified, 262> {
    enum Change : uint8_t { kAdded = 1, kRemoved = 2, kApplied = 3 };

    // A plain byte, so a value outside Change is read without failing.
    uint8_t change = 0;
    uint32_t playerId = 0;

    bool fields(auto& visit) { return visit(change, playerId); }
};

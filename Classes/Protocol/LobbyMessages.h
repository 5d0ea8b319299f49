#pragma once

/// Ids 350 to 377: the game list, entering a game, small rewards, ranks, prayers and funnel reports.

#include "Protocol/GameKind.h"
#include "Protocol/Message.h"
#include "Protocol/Records.h"

/// One game of the game list.
struct [[gnu::packed]] GameListEntry {
    static constexpr uint8_t kUnlockedFlag = 1;

    uint8_t serverGameType = 0; ///< The number by which the server knows the game.
    uint16_t reserved = 0;
    uint16_t levelNeeded = 0;
    uint8_t vipLevelNeeded = 0;
    uint8_t flags = 0;
    uint8_t badge = 0; ///< 0 for none, else 1 or 2.

    bool unlocked() const { return flags & kUnlockedFlag; }
};
static_assert(sizeof(GameListEntry) == 8);

/// One row of a rank list.
struct [[gnu::packed]] RankPlayerInfo {
    PlayerSimpleInfo card;
    int64_t value = 0; ///< What the rank orders by.
    uint8_t reserved1[4]{};
    ItemPair reward;
    uint8_t reserved2[2]{};
};
static_assert(sizeof(RankPlayerInfo) == 167);

/// One prayer at a player's joss, with the player who prayed.
struct [[gnu::packed]] PrayerInfo {
    PlayerSimpleInfo card;
    uint32_t secondsAgo = 0;
    uint32_t scoreEarned = 0;
};
static_assert(sizeof(PrayerInfo) == 151);

struct req_game_list : Message<req_game_list, 350> {
    using Reply = struct res_game_list;
};

struct res_game_list : Message<res_game_list, 351> {
    uint16_t reserved = 0;
    std::vector<GameListEntry> games; ///< Element k is GameKind k.

    bool fields(auto& visit) { return visit(reserved, games); }
};

struct req_enter_game : Message<req_enter_game, 352> {
    using Reply = struct res_enter_game;
    uint8_t serverGameType = 0;

    bool fields(auto& visit) { return visit(serverGameType); }
};

struct res_enter_game : Message<res_enter_game, 353, ResultOnly> {};
struct req_leave_game : Message<req_leave_game, 354> {
    using Reply = struct res_leave_game;
};
struct res_leave_game : Message<res_leave_game, 355, ResultOnly> {};

/// Reports that the player has rated the app.
struct req_comment_reward : Message<req_comment_reward, 356> {
    using Reply = struct res_comment_reward;
};

struct res_comment_reward : Message<res_comment_reward, 357> {
    uint8_t result = 0;
    uint32_t reserved = 0;

    bool fields(auto& visit) { return visit(result, reserved); }
};

/// Reports that the player has shared the app.
struct req_share_reward : Message<req_share_reward, 358> {
    using Reply = struct res_share_reward;
};

struct res_share_reward : Message<res_share_reward, 359> {
    enum Result : uint8_t { kQuietRefusal = 1 };

    uint8_t result = 0;
    uint32_t score = 0;

    bool fields(auto& visit) { return visit(result, score); }
};

struct ntf_reaction : Message<ntf_reaction, 360> {
    uint8_t reaction = 0;

    bool fields(auto& visit) { return visit(reaction); }
};

/// Redeems a gift code.
struct req_cdkey : Message<req_cdkey, 361> {
    using Reply = struct res_cdkey;
    std::string code;

    bool fields(auto& visit) { return visit(code); }
};

/// With kServerExplains the client shows nothing: a message of the server's own follows.
struct res_cdkey : Message<res_cdkey, 362> {
    enum Result : uint8_t {
        kPlayerNotFound = 1,
        kWrongLength = 2,
        kInvalid = 3,
        kUsed = 4,
        kVoid = 5,
        kAlreadyGiven = 6,
        kUnknownCode = 7,
        kNotYetUsable = 8,
        kExpired = 9,
        kRejected = 10,
        kServerExplains = 20,
    };

    uint8_t result = 0;
    uint32_t score = 0;
    uint32_t exp = 0;
    uint32_t tickets = 0;

    bool fields(auto& visit) { return visit(result, score, exp, tickets); }
};

/// Spends a key on a locked game.
struct req_unlock_game : Message<req_unlock_game, 363> {
    using Reply = struct res_unlock_game;
    uint8_t serverGameType = 0;

    bool fields(auto& visit) { return visit(serverGameType); }
};

struct res_unlock_game : Message<res_unlock_game, 364, ResultOnly> {};

struct req_rank_list : Message<req_rank_list, 366> {
    using Reply = struct res_rank_list;
    uint8_t rankId = 0;
    uint8_t page = 0; ///< The first is 1.

    bool fields(auto& visit) { return visit(rankId, page); }
};

struct res_rank_list : Message<res_rank_list, 367> {
    uint8_t result = 0;
    uint8_t reserved = 0;
    uint8_t pageMarker = 0;           ///< 0 on the last page. Otherwise the client asks for this page + 1.
    uint32_t ownPosition = 0;         ///< Counted from 1, and 0 when not ranked.
    std::vector<RankPlayerInfo> rows; ///< The first row of the first page is the player's own.

    bool fields(auto& visit) { return visit(result, reserved, pageMarker, ownPosition, rows); }
};

struct req_get_activity_time : Message<req_get_activity_time, 368> {
    using Reply = struct res_get_activity_time;
};

struct res_get_activity_time : Message<res_get_activity_time, 369> {
    uint32_t startTime = 0;
    uint32_t endTime = 0;

    bool fields(auto& visit) { return visit(startTime, endTime); }
};

/// Makes the client fetch the sign-in calendar and the store lists again.
struct ntf_activity_status_changed : Message<ntf_activity_status_changed, 370> {};

struct req_pray_joss : Message<req_pray_joss, 371> {
    using Reply = struct res_pray_joss;
    uint32_t ownerId = 0;

    bool fields(auto& visit) { return visit(ownerId); }
};

struct res_pray_joss : Message<res_pray_joss, 372> {
    enum Result : uint8_t { kOwnJossBurning = 10, kJossBurning = 11 };

    uint8_t result = 0;
    uint32_t jossPoints = 0; ///< Added to the owner's joss.
    uint32_t score = 0;      ///< Earned by the player who prayed.
    uint32_t waitSeconds = 0;

    bool fields(auto& visit) { return visit(result, jossPoints, score, waitSeconds); }
};

struct req_get_prayers : Message<req_get_prayers, 373> {
    using Reply = struct res_get_prayers;
    uint32_t ownerId = 0;

    bool fields(auto& visit) { return visit(ownerId); }
};

struct res_get_prayers : Message<res_get_prayers, 374> {
    uint8_t last = 0; ///< 0: another reply follows.
    std::vector<PrayerInfo> prayers;

    bool fields(auto& visit) { return visit(last, prayers); }
};

/// Reports a step of the player's way through the screens.
struct req_retained_node_completed : Message<req_retained_node_completed, 375> {
    using Reply = struct res_retained_node_completed;
    uint16_t node = 0;

    bool fields(auto& visit) { return visit(node); }
};

struct res_retained_node_completed : Message<res_retained_node_completed, 376, ResultOnly> {};

/// Someone has prayed at the player's joss.
struct ntf_pray_joss : Message<ntf_pray_joss, 377> {
    uint32_t reserved1 = 0;
    uint32_t reserved2 = 0;
    uint32_t waitSeconds = 0; ///< 0 changes nothing.

    bool fields(auto& visit) { return visit(reserved1, reserved2, waitSeconds); }
};

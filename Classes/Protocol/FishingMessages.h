#pragma once

/// Ids 500 to 514: fishing. The client runs the fish and numbers them, and the server keeps the score.

#include "Protocol/CasinoMessages.h"

/// The reward for unlocking one bet value.
struct [[gnu::packed]] FishingUnlockedRewards {
    ItemPair reward;
    uint8_t reserved[10]{};
};
static_assert(sizeof(FishingUnlockedRewards) == 20);

/// A fishing room. The levels and rewards are for unlocking the bet value at the same index.
struct [[gnu::packed]] FishingCasinoInfo {
    CasinoBaseInfo base;
    Unaligned<uint32_t> chips[10]{}; ///< The cannon's bet values. The first 0 ends them.
    Unaligned<uint16_t> levelNeeded[10]{};
    uint8_t vipLevelNeeded[10]{};
    uint8_t unlockedCount = 0; ///< How many bet values, from the first, the player may use.
    FishingUnlockedRewards rewards[10];
    Unaligned<uint32_t> reserved1[4]{};
    Unaligned<int32_t> reserved2[3]{};
};
static_assert(sizeof(FishingCasinoInfo) == 315);

struct req_fishing_list : Message<req_fishing_list, 500> {
    using Reply = struct res_fishing_list;
};

struct res_fishing_list : Message<res_fishing_list, 501> {
    std::vector<FishingCasinoInfo> rooms;

    bool fields(auto& visit) { return visit(rooms); }
};

/// Asks for a simulated player to take a free cannon.
struct req_fishing_add_robot : Message<req_fishing_add_robot, 504> {
    using Reply = struct res_fishing_add_robot;
};

struct res_fishing_add_robot : Message<res_fishing_add_robot, 505> {
    uint8_t result = 0;
    PlayerDetailInfo robot;

    bool fields(auto& visit) { return visit(result, robot); }
};

struct req_fishing_remove_robot : Message<req_fishing_remove_robot, 506> {
    using Reply = struct res_fishing_remove_robot;
    uint32_t robotId = 0;

    bool fields(auto& visit) { return visit(robotId); }
};

struct res_fishing_remove_robot : Message<res_fishing_remove_robot, 507, ResultOnly> {};

/// Reports a simulated player's big catch. No reply.
struct req_fishing_kill_boss : Message<req_fishing_kill_boss, 510> {
    uint32_t robotId = 0;
    uint8_t fishKind = 0;
    uint32_t win = 0;

    bool fields(auto& visit) { return visit(robotId, fishKind, win); }
};

/// A hit of the player's own bullet.
struct req_fishing2_bet_info : Message<req_fishing2_bet_info, 511> {
    using Reply = struct res_fishing2_bet_info;
    uint32_t fishId = 0;
    uint32_t fishKind = 0;
    uint32_t bet = 0;
    int64_t linkedWin = 0;               ///< The bet times each linked fish's pay, summed.
    std::vector<uint32_t> linkedFishIds; ///< What a bomb would catch with it.

    bool fields(auto& visit) { return visit(fishId, fishKind, bet, linkedWin, linkedFishIds); }
};

struct res_fishing2_bet_info : Message<res_fishing2_bet_info, 512> {
    uint8_t reserved1 = 0;
    uint32_t fishId = 0;
    uint32_t reserved2 = 0;
    uint32_t bet = 0;
    uint32_t caught = 0; ///< Non-zero: caught even with a win of 0.
    int64_t win = 0;

    bool fields(auto& visit) { return visit(reserved1, fishId, reserved2, bet, caught, win); }
};

/// Unlocks the room's next bet value.
struct req_fishing_unlock_bet : Message<req_fishing_unlock_bet, 513> {
    using Reply = struct res_fishing_unlock_bet;
};

struct res_fishing_unlock_bet : Message<res_fishing_unlock_bet, 514> {
    uint8_t result = 0;
    uint8_t unlockedCount = 0;
    FishingUnlockedRewards reward;

    bool fields(auto& visit) { return visit(result, unlockedCount, reward); }
};

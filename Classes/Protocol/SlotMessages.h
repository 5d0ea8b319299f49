#pragma once

/// Ids 450 to 458 (the water-margin slot) and 1100 to 1108 (the three-board slot), alike field for field.

#include "Protocol/CasinoMessages.h"

/// The big jackpot is shared by a game's rooms; each room has two small ones of its own.
enum SlotJackpotKind : uint8_t { kJackpotBig = 1, kJackpotFirstSmall = 2, kJackpotSecondSmall = 3 };

/// A slot room. The last of the list is the special room, whose only jackpot is `firstSmallPool`.
struct [[gnu::packed]] SlotCasinoInfo {
    CasinoBaseInfo base;
    int64_t firstSmallPool = 0;
    int64_t secondSmallPool = 0;
    Unaligned<uint32_t> chips[5]{}; ///< The bets of a spin. The first 0 ends them.
};
static_assert(sizeof(SlotCasinoInfo) == 52);

struct SlotRoomsBody {
    int64_t bigPool = 0;
    std::vector<SlotCasinoInfo> rooms;

    bool fields(auto& visit) { return visit(bigPool, rooms); }
};

/// A spin.
struct SlotBetBody {
    uint8_t betIndex = 0; ///< Into the room's chips.

    bool fields(auto& visit) { return visit(betIndex); }
};

/// A spin's outcome.
struct SlotSpinBody {
    uint8_t result = 0;
    uint64_t board = 0; ///< Four bits a cell from the lowest, reel by reel.
    std::vector<uint32_t>
        bonusRounds; ///< Bits 0-15 the inner symbols (the first highest), 16-19 the outer one, 24-31 its cell.

    bool fields(auto& visit) { return visit(result, board, bonusRounds); }
};

struct SlotPoolsBody {
    int64_t bigPool = 0;
    int64_t firstSmallPool = 0;
    int64_t secondSmallPool = 0;

    bool fields(auto& visit) { return visit(bigPool, firstSmallPool, secondSmallPool); }
};

struct SlotJackpotWinBody {
    PlayerSimpleInfo winner;
    uint8_t jackpotKind = 0;
    int64_t amount = 0;

    bool fields(auto& visit) { return visit(winner, jackpotKind, amount); }
};

/// A big win of someone in the room.
struct SlotRewardBody {
    enum RewardKind : uint8_t { kBonusGame = 1, kFullBoard = 2 };

    uint8_t rewardKind = 0; ///< Other kinds carry only the amount.
    int64_t amount = 0;
    uint8_t detail = 0; ///< The number of bonus games, or the kind of full board.
    PlayerSimpleInfo winner;

    bool fields(auto& visit) { return visit(rewardKind, amount, detail, winner); }
};

struct req_shuihu_list : Message<req_shuihu_list, 450> {
    using Reply = struct res_shuihu_list;
};
struct res_shuihu_list : Message<res_shuihu_list, 451, SlotRoomsBody> {};
struct req_shuihu_player_list : Message<req_shuihu_player_list, 452> {
    using Reply = struct res_shuihu_player_list;
};
struct res_shuihu_player_list : Message<res_shuihu_player_list, 453, PlayerListBody> {};
struct req_shuihu_bet : Message<req_shuihu_bet, 454, SlotBetBody> {
    using Reply = struct res_shuihu_bet;
};
struct res_shuihu_bet : Message<res_shuihu_bet, 455, SlotSpinBody> {};
struct ntf_shuihu_jackpot : Message<ntf_shuihu_jackpot, 456, SlotPoolsBody> {};
struct ntf_shuihu_got_jackpot : Message<ntf_shuihu_got_jackpot, 457, SlotJackpotWinBody> {};
struct ntf_shuihu_got_rewards : Message<ntf_shuihu_got_rewards, 458, SlotRewardBody> {};

struct req_yzm_list : Message<req_yzm_list, 1100> {
    using Reply = struct res_yzm_list;
};
struct res_yzm_list : Message<res_yzm_list, 1101, SlotRoomsBody> {};
struct req_yzm_player_list : Message<req_yzm_player_list, 1102> {
    using Reply = struct res_yzm_player_list;
};
struct res_yzm_player_list : Message<res_yzm_player_list, 1103, PlayerListBody> {};
struct req_yzm_bet : Message<req_yzm_bet, 1104, SlotBetBody> {
    using Reply = struct res_yzm_bet;
};
struct res_yzm_bet : Message<res_yzm_bet, 1105, SlotSpinBody> {};
struct ntf_yzm_jackpot : Message<ntf_yzm_jackpot, 1106, SlotPoolsBody> {};
struct ntf_yzm_got_jackpot : Message<ntf_yzm_got_jackpot, 1107, SlotJackpotWinBody> {};
struct ntf_yzm_got_rewards : Message<ntf_yzm_got_rewards, 1108, SlotRewardBody> {};

#pragma once

/// Ids 1050 to 1060: the car game. Area = car + 4 x colour.

#include "Protocol/RoundMessages.h"

/// A room of the car game.
struct [[gnu::packed]] BenzBmwCasinoInfo {
    CasinoBaseInfo base;
    uint32_t betLimit = 0;          ///< For one area in one round.
    Unaligned<uint32_t> chips[3]{}; ///< The first 0 ends them.
};
static_assert(sizeof(BenzBmwCasinoInfo) == 32);

/// One past result.
struct [[gnu::packed]] BenzBmwHistoryItem {
    uint8_t resultKind = 0;
    uint32_t position = 0; ///< The result's first.
    uint32_t value = 0;
};
static_assert(sizeof(BenzBmwHistoryItem) == 9);

struct req_benz_bmw_list : Message<req_benz_bmw_list, 1050> {
    using Reply = struct res_benz_bmw_list;
};

struct res_benz_bmw_list : Message<res_benz_bmw_list, 1051> {
    std::vector<BenzBmwCasinoInfo> rooms;

    bool fields(auto& visit) { return visit(rooms); }
};

struct req_benz_bmw_player_list : Message<req_benz_bmw_player_list, 1052> {
    using Reply = struct res_benz_bmw_player_list;
};
struct res_benz_bmw_player_list : Message<res_benz_bmw_player_list, 1053, PlayerListBody> {};

/// The pay table counts when betting opens, the rest with the result.
struct ntf_benz_bmw_status : Message<ntf_benz_bmw_status, 1054, RoundStatusHead> {
    uint32_t payTable = 0;           ///< Row 0 to 2.
    uint8_t resultKind = 0;          ///< 0 to 6.
    std::vector<uint32_t> positions; ///< On the ring, 0 to 23.
    uint32_t value = 0;              ///< An extra pay, a multiplier or the length of a run, by kind.

    bool fields(auto& visit) { return visit(phase, secondsLeft, payTable, resultKind, positions, value); }
};

struct req_benz_bmw_bets : Message<req_benz_bmw_bets, 1056, RoundBetsBody> {
    using Reply = struct res_benz_bmw_bets;
};
struct res_benz_bmw_bets : Message<res_benz_bmw_bets, 1057, RoundBetAnswerBody> {};
struct ntf_benz_bmw_all_bets : Message<ntf_benz_bmw_all_bets, 1058, RoundAllBetsBody> {};
struct ntf_benz_bmw_score_list : Message<ntf_benz_bmw_score_list, 1059, RoundScoresBody> {};

struct ntf_benz_bmw_histories : Message<ntf_benz_bmw_histories, 1060> {
    std::vector<BenzBmwHistoryItem> history;

    bool fields(auto& visit) { return visit(history); }
};

/// The messages of the car game's rounds.
struct CarFamily {
    using List = req_benz_bmw_list;
    using ListReply = res_benz_bmw_list;
    using Players = req_benz_bmw_player_list;
    using PlayersReply = res_benz_bmw_player_list;
    using Status = ntf_benz_bmw_status;
    using Bets = req_benz_bmw_bets;
    using BetAnswer = res_benz_bmw_bets;
    using AllBets = ntf_benz_bmw_all_bets;
    using Scores = ntf_benz_bmw_score_list;
    using Histories = ntf_benz_bmw_histories;
};
static_assert(RoundFamily<CarFamily>);

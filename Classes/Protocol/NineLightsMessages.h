#pragma once

/// Ids 1150 to 1160: the nine lights. Area = animal + 4 x colour.

#include "Protocol/RoundMessages.h"

/// One result.
struct [[gnu::packed]] NineGatesHistoryItem {
    uint32_t cell = 0;         ///< Where the light stopped, 0 to 27. Multiples of 7 are lotus cells.
    uint32_t specialIndex = 0; ///< 0 to 15: picks the result type on a lotus cell.
    uint32_t secondCell = 0;
    uint32_t extra = 0; ///< A multiplier, a count or a seed, by result type.
};
static_assert(sizeof(NineGatesHistoryItem) == 16);

struct req_nine_gates_list : Message<req_nine_gates_list, 1150> {
    using Reply = struct res_nine_gates_list;
};
struct res_nine_gates_list : Message<res_nine_gates_list, 1151, RoundRoomsBody> {};
struct req_nine_gates_player_list : Message<req_nine_gates_player_list, 1152> {
    using Reply = struct res_nine_gates_player_list;
};
struct res_nine_gates_player_list : Message<res_nine_gates_player_list, 1153, PlayerListBody> {};

struct ntf_nine_gates_status : Message<ntf_nine_gates_status, 1154, RoundStatusHead> {
    uint8_t payType = 0; ///< Row 0 to 2. Counts when betting opens.
    NineGatesHistoryItem result;

    bool fields(auto& visit) { return visit(phase, secondsLeft, payType, result); }
};

struct req_nine_gates_bets : Message<req_nine_gates_bets, 1156, RoundBetsBody> {
    using Reply = struct res_nine_gates_bets;
};
struct res_nine_gates_bets : Message<res_nine_gates_bets, 1157, RoundBetAnswerBody> {};
struct ntf_nine_gates_all_bets : Message<ntf_nine_gates_all_bets, 1158, RoundAllBetsBody> {};
struct ntf_nine_gates_score_list : Message<ntf_nine_gates_score_list, 1159, RoundScoresBody> {};

struct ntf_nine_gates_histories : Message<ntf_nine_gates_histories, 1160> {
    std::vector<NineGatesHistoryItem> history;

    bool fields(auto& visit) { return visit(history); }
};

/// The messages of nine lights's rounds.
struct NineLightsFamily {
    using List = req_nine_gates_list;
    using ListReply = res_nine_gates_list;
    using Players = req_nine_gates_player_list;
    using PlayersReply = res_nine_gates_player_list;
    using Status = ntf_nine_gates_status;
    using Bets = req_nine_gates_bets;
    using BetAnswer = res_nine_gates_bets;
    using AllBets = ntf_nine_gates_all_bets;
    using Scores = ntf_nine_gates_score_list;
    using Histories = ntf_nine_gates_histories;
};
static_assert(RoundFamily<NineLightsFamily>);

#pragma once

/// Ids 700 to 710: the forest party. Area = animal + 4 x colour.

#include "Protocol/RoundMessages.h"

struct req_forest_party_list : Message<req_forest_party_list, 700> {
    using Reply = struct res_forest_party_list;
};
struct res_forest_party_list : Message<res_forest_party_list, 701, RoundRoomsBody> {};
struct req_forest_party_player_list : Message<req_forest_party_player_list, 702> {
    using Reply = struct res_forest_party_player_list;
};
struct res_forest_party_player_list : Message<res_forest_party_player_list, 703, PlayerListBody> {};

/// The pay type and the seed count when betting opens, the word with the result.
struct ntf_forest_party_status : Message<ntf_forest_party_status, 704, RoundStatusHead> {
    uint32_t payType = 0;    ///< Row 0 to 2.
    uint32_t colourSeed = 0; ///< Both sides draw the lamps' colours from it.
    uint32_t resultWord = 0; ///< From the lowest byte: result kind, lamp, ring position.

    bool fields(auto& visit) { return visit(phase, secondsLeft, payType, colourSeed, resultWord); }
};

struct req_forest_party_bets : Message<req_forest_party_bets, 706, RoundBetsBody> {
    using Reply = struct res_forest_party_bets;
};
struct res_forest_party_bets : Message<res_forest_party_bets, 707, RoundBetAnswerBody> {};
struct ntf_forest_party_all_bets : Message<ntf_forest_party_all_bets, 708, RoundAllBetsBody> {};
struct ntf_forest_party_score_list : Message<ntf_forest_party_score_list, 709, RoundScoresBody> {};

struct ntf_forest_party_histories : Message<ntf_forest_party_histories, 710> {
    std::vector<uint8_t> history; ///< Bits 0-1 result kind, 2-3 animal, 4-7 colour.

    bool fields(auto& visit) { return visit(history); }
};

/// The messages of the forest party's rounds.
struct ForestFamily {
    using List = req_forest_party_list;
    using ListReply = res_forest_party_list;
    using Players = req_forest_party_player_list;
    using PlayersReply = res_forest_party_player_list;
    using Status = ntf_forest_party_status;
    using Bets = req_forest_party_bets;
    using BetAnswer = res_forest_party_bets;
    using AllBets = ntf_forest_party_all_bets;
    using Scores = ntf_forest_party_score_list;
    using Histories = ntf_forest_party_histories;
};
static_assert(RoundFamily<ForestFamily>);

#pragma once

/// Ids 1000 to 1011: the cow game. The areas are the four hands that play against the banker.

#include "Protocol/RoundMessages.h"

/// A room of the cow game.
struct [[gnu::packed]] CowGameCasinoInfo {
    CasinoBaseInfo base;
    uint32_t feePerMille = 0;       ///< Of a round's winnings.
    uint32_t betLimit = 0;          ///< For one hand in one round.
    Unaligned<uint32_t> chips[5]{}; ///< The first 0 ends them.
};
static_assert(sizeof(CowGameCasinoInfo) == 44);

struct req_cow_game_list : Message<req_cow_game_list, 1000> {
    using Reply = struct res_cow_game_list;
};

struct res_cow_game_list : Message<res_cow_game_list, 1001> {
    std::vector<CowGameCasinoInfo> rooms;

    bool fields(auto& visit) { return visit(rooms); }
};

struct req_cow_game_player_list : Message<req_cow_game_player_list, 1002> {
    using Reply = struct res_cow_game_player_list;
};
struct res_cow_game_player_list : Message<res_cow_game_player_list, 1003, PlayerListBody> {};

struct ntf_cow_game_status : Message<ntf_cow_game_status, 1004, RoundStatusHead> {
    std::vector<uint8_t> cards; ///< With the result: five for the banker, then five for each hand, numbered 0 to 51.

    bool fields(auto& visit) { return visit(phase, secondsLeft, cards); }
};

struct req_cow_game_bets : Message<req_cow_game_bets, 1006, RoundBetsBody> {
    using Reply = struct res_cow_game_bets;
};
struct res_cow_game_bets : Message<res_cow_game_bets, 1007, RoundBetAnswerBody> {};
struct ntf_cow_game_all_bets : Message<ntf_cow_game_all_bets, 1008, RoundAllBetsBody> {};
struct ntf_cow_game_score_list : Message<ntf_cow_game_score_list, 1009, RoundScoresBody> {};

struct ntf_cow_game_histories : Message<ntf_cow_game_histories, 1010> {
    std::vector<int8_t> history; ///< Four a round: each hand's multiplier, negative where the banker won.

    bool fields(auto& visit) { return visit(history); }
};

/// The jackpot.
struct ntf_cow_game_drop_jp : Message<ntf_cow_game_drop_jp, 1011> {
    uint32_t winnerId = 0; ///< 0 when nobody has won.
    int64_t pool = 0;      ///< Before the amount is taken out.
    int64_t amount = 0;

    bool fields(auto& visit) { return visit(winnerId, pool, amount); }
};

/// The messages of the cow game's rounds.
struct CowFamily {
    using List = req_cow_game_list;
    using ListReply = res_cow_game_list;
    using Players = req_cow_game_player_list;
    using PlayersReply = res_cow_game_player_list;
    using Status = ntf_cow_game_status;
    using Bets = req_cow_game_bets;
    using BetAnswer = res_cow_game_bets;
    using AllBets = ntf_cow_game_all_bets;
    using Scores = ntf_cow_game_score_list;
    using Histories = ntf_cow_game_histories;
};
static_assert(RoundFamily<CowFamily>);

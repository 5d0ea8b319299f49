#pragma once

/// Ids 950 to 961: the gold shark. Areas 0 to 9 are the species, 10 all birds and 11 all beasts.

#include "Protocol/RoundMessages.h"

struct req_gold_shark_list : Message<req_gold_shark_list, 950> {
    using Reply = struct res_gold_shark_list;
};
struct res_gold_shark_list : Message<res_gold_shark_list, 951, RoundRoomsBody> {};
struct req_gold_shark_player_list : Message<req_gold_shark_player_list, 952> {
    using Reply = struct res_gold_shark_player_list;
};
struct res_gold_shark_player_list : Message<res_gold_shark_player_list, 953, PlayerListBody> {};

/// The pay type and the multiplier count when betting opens, the positions with the result.
struct ntf_gold_shark_status : Message<ntf_gold_shark_status, 954, RoundStatusHead> {
    static constexpr uint8_t kNoPosition = 255;

    uint8_t payType = 0; ///< Bits 0-2 the row, 3-7 how many times the golden shark's pay is raised by 3.
    uint8_t jackpotMultiplier = 0;
    uint8_t firstPosition = 0;  ///< On the ring, 0 to 27.
    uint8_t secondPosition = 0; ///< Wins only on a shark. May be kNoPosition.

    bool fields(auto& visit)
    {
        return visit(phase, secondsLeft, payType, jackpotMultiplier, firstPosition, secondPosition);
    }
};

struct req_gold_shark_bets : Message<req_gold_shark_bets, 956, RoundBetsBody> {
    using Reply = struct res_gold_shark_bets;
};
struct res_gold_shark_bets : Message<res_gold_shark_bets, 957, RoundBetAnswerBody> {};
struct ntf_gold_shark_all_bets : Message<ntf_gold_shark_all_bets, 958, RoundAllBetsBody> {};
struct ntf_gold_shark_score_list : Message<ntf_gold_shark_score_list, 960, RoundScoresBody> {};

struct ntf_gold_shark_histories : Message<ntf_gold_shark_histories, 961> {
    std::vector<uint8_t>
        history; ///< Bits 0-3 the species, 4-7 the second position's shark: 0 none, 1 silver, 2 golden.

    bool fields(auto& visit) { return visit(history); }
};

/// The messages of the gold shark's rounds.
struct SharkFamily {
    using List = req_gold_shark_list;
    using ListReply = res_gold_shark_list;
    using Players = req_gold_shark_player_list;
    using PlayersReply = res_gold_shark_player_list;
    using Status = ntf_gold_shark_status;
    using Bets = req_gold_shark_bets;
    using BetAnswer = res_gold_shark_bets;
    using AllBets = ntf_gold_shark_all_bets;
    using Scores = ntf_gold_shark_score_list;
    using Histories = ntf_gold_shark_histories;
};
static_assert(RoundFamily<SharkFamily>);

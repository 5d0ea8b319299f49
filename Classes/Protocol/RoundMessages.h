#pragma once

/// What the messages of the five round-based games have in common. Code for all five takes these bodies.

#include "Protocol/CasinoMessages.h"

#include <concepts>

/// The first field of every status. Other values are ignored.
enum RoundPhaseByte : uint8_t { kPhaseBetting = 1, kPhaseClosed = 2, kPhaseResult = 3 };

/// A room of the forest party, the gold shark or the nine lights.
struct [[gnu::packed]] RoundCasinoInfo {
    CasinoBaseInfo base;
    uint32_t betLimit = 0;          ///< For one area in one round.
    Unaligned<uint32_t> chips[5]{}; ///< The first 0 ends them, except in gold-shark rooms, which skip zeros.
};
static_assert(sizeof(RoundCasinoInfo) == 40);

/// One player's outcome of a round.
struct [[gnu::packed]] RoundScoreEntry {
    uint32_t playerId = 0;
    uint32_t totalBet = 0;
    int32_t paid = 0; ///< The net result is this minus the total bet.
    uint8_t reserved[6]{};
    int64_t score = 0;
};
static_assert(sizeof(RoundScoreEntry) == 26);

struct RoundRoomsBody {
    std::vector<RoundCasinoInfo> rooms;

    bool fields(auto& visit) { return visit(rooms); }
};

/// The head of every status. A game's own fields follow it in every phase, but each counts in one phase only.
struct RoundStatusHead {
    uint8_t phase = 0;
    uint16_t secondsLeft = 0;
};

/// The player's own bets.
struct RoundBetsBody {
    uint8_t isFinal = 0;        ///< 1 once betting has closed, 0 for an interim update.
    std::vector<uint32_t> bets; ///< Totals by area, not increments.

    bool fields(auto& visit) { return visit(isFinal, bets); }
};

struct RoundBetAnswerBody {
    enum Result : uint8_t { kNetDelay = 10, kNotEnoughScore = 12 };

    uint8_t result = 0;
    uint8_t isFinal = 0; ///< The client acts only on the answer to its final bets.

    bool fields(auto& visit) { return visit(result, isFinal); }
};

/// The totals of all players, by area: those of the player that it goes to are among them, as the server has them.
struct RoundAllBetsBody {
    std::vector<uint32_t> bets;

    bool fields(auto& visit) { return visit(bets); }
};

struct RoundScoresBody {
    std::vector<RoundScoreEntry> scores;

    bool fields(auto& visit) { return visit(scores); }
};

/// One round game's messages, by their part in a round: each game's header names its own in a family record, and
/// code for all five games takes the record. A record that lacks a message, or names one of another shape, does not
/// compile where it is used.
template <class Family>
concept RoundFamily = requires
{
    typename Family::List;
    typename Family::ListReply;
    typename Family::Players;
    typename Family::Status;
    typename Family::Histories;
}
&&std::derived_from<typename Family::PlayersReply, PlayerListBody>&& std::derived_from<
    typename Family::Status, RoundStatusHead>&& std::derived_from<typename Family::Bets, RoundBetsBody>&&
    std::derived_from<typename Family::BetAnswer, RoundBetAnswerBody>&& std::derived_from<
        typename Family::AllBets, RoundAllBetsBody>&& std::derived_from<typename Family::Scores, RoundScoresBody>;

/// The cow game, as a round room plays it: a deal of 25 cards each round, four hands settled against the banker less
/// the room's fee, and a jackpot that the fees feed and a hand of five small cards lets fall.
#pragma once

#include "Protocol/CowMessages.h"
#include "Rules/NNPLaying.h"
#include "server/games/RoundGame.h"

#include <deque>

namespace server {

class CowGame final : public RoundGame {
public:
    CowGame(velk::Random& random, const CowGameCasinoInfo& room);

    Shape shape() const override;
    void openRound() override;
    /// A forced kind is an `NNPLaying::DealKind`.
    int drawResult(const Bets& totals, Rules::ForcedKind forced) override;
    /// The stake back, and what the hands won or lost with it, less the fee on a win.
    int64_t payFor(const Bets& bets) const override;
    /// A hand can lose six times its stake.
    int64_t coverFor(const Bets& bets) const override;
    bool screenHoldsStakes() const override { return false; }
    void takeStakes(const std::map<uint32_t, Bets>& stakes) override;
    int64_t prizeFor(uint32_t id) const override;
    std::vector<int64_t> winsByArea(const Bets& bets) const override;
    /// The deal's 25 cards: the banker's five, then each hand's.
    std::vector<int> drawnPositions() const override { return {mDeal.begin(), mDeal.end()}; }

    /// Before betting, and with the result, the pool; with the result, who won the jackpot.
    void sendStatus(Player& player, RoundStatusHead head) const override;
    /// The rounds that the player's client does not hold yet: it adds all that it is sent to what it keeps.
    void sendHistory(Player& player) const override;
    void sendTotals(Player& player, const RoundAllBetsBody& totals) const override;
    void sendScores(Player& player, const RoundScoresBody& scores) const override;

    int64_t pool() const { return mRules.jackpot(); }

private:
    struct Round {
        uint64_t serial;
        std::array<int8_t, NNPLaying::kAreaCount> multipliers;
    };

    /// The rounds up to that one that the player's client has not been told of.
    void tellRounds(Player& player, uint64_t upTo) const;
    void sendJackpot(Player& player, bool withWinner) const;

    velk::Random& mRandom;
    NNPLaying::Server mRules;
    CowGameCasinoInfo mRoom;
    bool mFirstRound = true;
    NNPLaying::Cards mDeal;
    NNPLaying::Res mResult;
    uint64_t mSerial = 0;
    /// Oldest first.
    std::deque<Round> mHistory;
    /// Of this round's jackpot, if it fell.
    uint32_t mWinner = 0;
    int64_t mPoolBefore = 0;
    int64_t mDrop = 0;
};

} // namespace server

/// The car game, as a round room plays it.
#pragma once

#include "Protocol/CarMessages.h"
#include "Rules/CarServer.h"
#include "server/games/RoundGame.h"

namespace server {

// The room's players share one object. Only `openRound` and `drawResult` change it; the const
// functions can be called for any number of players in between.
class CarGame final : public RoundGame {
public:
    explicit CarGame(velk::Random& random);

    Shape shape() const override;
    void openRound() override;
    int drawResult(const Bets& totals, Rules::ForcedKind forced) override;
    int64_t payFor(const Bets& bets) const override;
    std::vector<int> drawnPositions() const override { return mResult.positions; }

    void sendStatus(Player& player, RoundStatusHead head) const override;
    void sendHistory(Player& player) const override;
    void sendTotals(Player& player, const RoundAllBetsBody& totals) const override;
    void sendScores(Player& player, const RoundScoresBody& scores) const override;

private:
    CarPlaying::Server mRules;
    // Chosen by `openRound` and valid until the next round opens.
    unsigned mPayTable = 0;
    // Written by `drawResult`. Before the first draw it is a default result, and during betting it
    // is the last round's.
    CarPlaying::Result mResult;
    /// Oldest first.
    std::vector<BenzBmwHistoryItem> mHistory;
};

} // namespace server

/// The nine lights, as a round room plays it.
#pragma once

#include "Protocol/NineLightsMessages.h"
#include "Rules/NLServer.h"
#include "server/games/RoundGame.h"

namespace server {

class NineLightsGame final : public RoundGame {
public:
    explicit NineLightsGame(velk::Random& random);

    Shape shape() const override;
    void openRound() override;
    int drawResult(const Bets& totals, Rules::ForcedKind forced) override;
    int64_t payFor(const Bets& bets) const override;
    /// Where the light stops first: the cell of an animal, or the lotus of a special.
    std::vector<int> drawnPositions() const override { return {int(mResult.pos)}; }

    void sendStatus(Player& player, RoundStatusHead head) const override;
    void sendHistory(Player& player) const override;
    void sendTotals(Player& player, const RoundAllBetsBody& totals) const override;
    void sendScores(Player& player, const RoundScoresBody& scores) const override;

private:
    NLPlaying::Server mRules;
    unsigned mPayType = 0;
    NLPlaying::PlayResult mResult;
    /// Oldest first.
    std::vector<NineGatesHistoryItem> mHistory;
};

} // namespace server

/// The forest party, as a round room plays it.
#pragma once

#include "Protocol/ForestMessages.h"
#include "Rules/FPServer.h"
#include "server/games/RoundGame.h"

#include <deque>

namespace server {

class ForestGame final : public RoundGame {
public:
    explicit ForestGame(velk::Random& random);

    Shape shape() const override;
    /// The round's pays and the seed of its lamps' colours.
    void openRound() override;
    /// A forced kind is a `FPPlaying::ResultKind`.
    int drawResult(const Bets& totals, Rules::ForcedKind forced) override;
    int64_t payFor(const Bets& bets) const override;
    /// The lamp that the pointer stops on, then the ring position that stops under it.
    std::vector<int> drawnPositions() const override { return {mResult.colorIndex, mResult.beastIndex}; }

    void sendStatus(Player& player, RoundStatusHead head) const override;
    void sendHistory(Player& player) const override;
    void sendTotals(Player& player, const RoundAllBetsBody& totals) const override;
    void sendScores(Player& player, const RoundScoresBody& scores) const override;

private:
    FPPlaying::Server mRules;
    unsigned mPayType = 0;
    uint32_t mColorSeed = 0;
    uint32_t mResultWord = 0;
    FPPlaying::Result mResult;
    /// Oldest first.
    std::deque<uint8_t> mHistory;
};

} // namespace server

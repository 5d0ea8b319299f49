/// The gold shark, as a round room plays it.
#pragma once

#include "Protocol/SharkMessages.h"
#include "Rules/SharkServer.h"
#include "server/games/RoundGame.h"

#include <deque>

namespace server {

class SharkGame final : public RoundGame {
public:
    explicit SharkGame(velk::Random& random);

    Shape shape() const override;
    void openRound() override;
    /// A forced kind is a `SharkPlaying::ResultType`.
    int drawResult(const Bets& totals, Rules::ForcedKind forced) override;
    int64_t payFor(const Bets& bets) const override;
    /// Where the light stops, and then the shark's lamp if one lit.
    std::vector<int> drawnPositions() const override;
    void sendStatus(Player& player, RoundStatusHead head) const override;
    void sendHistory(Player& player) const override;
    void sendTotals(Player& player, const RoundAllBetsBody& totals) const override;
    void sendScores(Player& player, const RoundScoresBody& scores) const override;

    /// Of the round that is on.
    int jackpotTimes() const { return mJackpotTimes; }

private:
    SharkPlaying::Server mRules;
    uint8_t mPayType = 0;
    int mJackpotTimes = 0;
    SharkPlaying::PlayResult mResult;
    /// Oldest first.
    std::deque<uint8_t> mHistory;
};

} // namespace server

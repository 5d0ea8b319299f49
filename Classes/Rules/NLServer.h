/// Draws the nine-lights rounds. It avoids cells that would pay more than the round took in, and lights a lotus only
/// out of what it has kept back, so it is fair only to a table whose bets are spread over the areas.
#pragma once

#include "Rules/Draw.h"
#include "Rules/NLPlaying.h"

#include <string>

namespace NLPlaying {

class Server {
public:
    /// The longest train that it draws: the result phase must hold its show.
    static constexpr Rules::Range kTrainLength{3, 12};
    /// After the ring's show, the panel lights the winning areas one by one and pays them out.
    static constexpr int kPayoutSeconds = 10;

    explicit Server(velk::Random& random = CasinoRandom) : mRandom(random) {}

    /// Starts the totals afresh at the target ratio. The last argument scales the usual chance of a lotus.
    void initialize_1(float ratio, float, float, float specialFactor);
    /// Keeps the total of the bets. The chance of a lotus becomes the ratio times the last argument.
    void initialize_test(float ratio, float, float, float specialChance);

    /// The pay type of the next round.
    unsigned getNewPayType();

    /// Draws the result for all players' bets. A forced `ResultType` that does not exist throws std::out_of_range.
    PlayResult play(const BetInfo& bets, unsigned char payType, Rules::ForcedKind forced = {});

    /// One player's wins. Unless it is a test, they and the bets are added to the totals.
    WinInfo playEachPlayer(const PlayResult& result, const BetInfo& bets, unsigned char payType, bool test);

    /// The seconds that the show of a result takes.
    static int getDelay(const PlayResult& result);
    /// The length of the result phase: the show, and the payout after it.
    static int resultSeconds(const PlayResult& result) { return getDelay(result) + kPayoutSeconds; }

    void enableDebug(bool) {}
    std::string getLog() const { return {}; }

    double paidTotal() const { return mPaidTotal; }
    double betTotal() const { return mBetTotal; }

private:
    static constexpr float kSpecialChance = 0.025f;

    bool drawsLotus(int32_t stake);
    PlayResult drawLotus(Rules::ForcedKind forced);
    PlayResult drawAnimal(const BetInfo& bets, unsigned char payType);

    velk::Random& mRandom;
    double mPaidTotal = 1000000;
    double mBetTotal = 1000000;
    float mPayoutTarget = 1.0f;
    float mSpecialChance = kSpecialChance;
};

} // namespace NLPlaying

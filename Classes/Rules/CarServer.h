/// Draws the car game's rounds, and steers what they pay toward a target share of the bets.
#pragma once

#include "Rules/CarPlaying.h"
#include "Rules/Draw.h"

namespace CarPlaying {

/// Can be forced like a result kind: a `kSingle` with a bonus on its pay.
inline constexpr int kSingleWithBonus = kResultKindCount;

/// A ring position; the cheaper its car, the likelier.
int getRandRound(velk::Random& random = CasinoRandom);

class Server {
public:
    /// The longest shows that it draws: their result phase must hold them.
    static constexpr Rules::Range kScatterCount{2, 6};
    static constexpr Rules::Range kTrainLength{2, 12};

    explicit Server(velk::Random& random = CasinoRandom) : mRandom(random) {}

    /// The last two scale the default chances of special and of grand results.
    void initialize_1(float target, float skip, float special, float grand);

    /// The pay table of the next round.
    unsigned getPayNo();

    /// Draws the result for all players' bets, and adds them and their wins to the totals.
    /// A forced kind that does not exist throws std::out_of_range.
    Result play(unsigned payNo, const BetInfo& bets, Rules::ForcedKind forced = {});

    /// The draw alone.
    Result _play(unsigned payNo, const BetInfo& bets);

    double paidTotal() const { return mPaidTotal; }
    double betTotal() const { return mBetTotal; }

private:
    static constexpr float kSpecialRate = 0.003f;
    static constexpr float kGrandRate = 0.001f;

    Result drawKind(int kind);
    Result drawOrdinary(unsigned payNo, const BetInfo& bets, bool overpaid);
    Result drawScatter();
    int drawAffordable(int first, unsigned payNo, const BetInfo& bets);
    int drawPosition();

    velk::Random& mRandom;
    float mPayoutTarget = 1.0f;
    float mGuardSkip = 0.1f;
    float mSpecialRate = kSpecialRate;
    float mGrandRate = kGrandRate;
    double mPaidTotal = 0;
    double mBetTotal = 0;
};

} // namespace CarPlaying

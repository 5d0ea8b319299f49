/// Draws the forest party's rounds. Only the chance of a special kind follows what has been paid so far.
#pragma once

#include "Rules/Draw.h"
#include "Rules/FPPlaying.h"

namespace FPPlaying {

inline constexpr int kNoPosition = -1;

/// Where each beast stands. Beasts 2 and 3 list their positions twice, so that fewer draws miss.
inline constexpr std::array<std::array<int, 9>, Rules::kKindCount> BeastPos = {{
    {2, 4, 6, 9, 14, 16, 18, 20, 22},
    {1, 5, 8, 10, 13, 17, 21, kNoPosition, kNoPosition},
    {3, 11, 15, 23, 3, 11, 15, 23, kNoPosition},
    {0, 7, 12, 19, 0, 7, 12, 19, kNoPosition},
}};

/// One of the beast's ring positions.
int getBeastIndex(int beast, velk::Random& random = CasinoRandom);

class Server {
public:
    explicit Server(velk::Random& random = CasinoRandom) : mRandom(random) {}

    /// Starts the totals afresh at the target ratio. The last argument scales the usual chance of a special kind.
    void initialize_1(float ratio, float, float, float specialFactor);
    /// The same, with the chance itself.
    void initialize_test(float ratio, float, float, float specialChance);

    /// The pay type of the next round.
    unsigned getPayNo();
    /// The colour seed of the next round.
    uint32_t getColorNo();

    /// Draws the result word for all players' bets. Every one of those bets must have gone through `checkWin` before
    /// the next round is drawn, or that draw throws std::logic_error.
    /// A pay type or a forced kind that does not exist throws std::out_of_range.
    uint32_t getResultNo(uint32_t seed, unsigned payType, const BetInfo& bets, Rules::ForcedKind forced = {});

    /// One player's wins. Unless it is a test, they and the bets are added to the totals.
    WinInfo checkWin(const Result& result, unsigned payType, const BetInfo& bets, bool test);

    static Result getResult(uint32_t word, uint32_t seed);
    static uint8_t getHistoryNo(const Result& result) { return makeHistoryCode(result); }

    int64_t paidTotal() const { return mPaidTotal; }
    int64_t betTotal() const { return mBetTotal; }

private:
    static constexpr int64_t kOpeningTotal = 10000;

    int drawLamp(uint32_t seed, int color);
    int drawKind();

    velk::Random& mRandom;
    float mPayoutTarget = 1.0f;
    float mSpecialChance = 0.01f;
    int64_t mPaidTotal = kOpeningTotal;
    int64_t mBetTotal = kOpeningTotal;
    int64_t mDrawnBetTotal = kOpeningTotal;
};

} // namespace FPPlaying

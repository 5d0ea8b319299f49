/// Draws the gold-shark rounds. The odds follow the pay table alone; the totals are only kept for the log.
#pragma once

#include "Rules/SharkPlaying.h"

#include <string>

namespace SharkPlaying {

enum ResultType : int { kPlain = 0, kWithSilverShark = 1, kWithGoldenShark = 2 };

/// One of the species' lamps.
uint8_t GetRandomPosFor(int species, velk::Random& random = CasinoRandom);

/// Bets for a trial run: the base plus less than the spread on every area, and a little more on each bird.
void RandBet(BetInfo& bets, int base, int spread, velk::Random& random = CasinoRandom);

class Server {
public:
    explicit Server(velk::Random& random = CasinoRandom) : mRandom(random) {}

    /// Starts the totals afresh. The ratio and the last two arguments scale the usual chances of the sharks.
    void initialize_1(float ratio, float, float goldenFactor, float silverFactor);
    /// Keeps the total of the bets. The sharks' chances become the ratio times the last two arguments.
    void initialize_test(float ratio, float, float goldenChance, float silverChance);

    /// The pay type of the next round.
    uint8_t getNewPayType();
    /// The jackpot multiplier of the next round.
    int getPersonalJPTimes();

    /// Draws the result for all players' bets. A forced `ResultType` that does not exist throws std::out_of_range.
    PlayResult play(const BetInfo& bets, uint8_t payType, Rules::ForcedKind forced = {});

    /// One player's wins. Unless it is a test, they and the bets are added to the totals.
    WinInfo playEachPlayer(PlayResult result, const BetInfo& bets, uint8_t payType, uint8_t jpTimes, bool test);

    /// A `ResultType`.
    static int getResultType(PlayResult result);
    /// The species on the end lamp.
    static int getNormalType(PlayResult result);
    /// The history byte: the species in the low half, the result type in the high half.
    static uint8_t getHistoryNo(PlayResult result);

    std::string getLog() const;

    double paidTotal() const { return mPaidTotal; }
    double betTotal() const { return mBetTotal; }

private:
    static constexpr float kGoldenChance = 0.00888f;
    static constexpr float kSilverChance = 0.0406f;

    int drawAnimal(uint8_t payType);
    int drawType(float damping);

    velk::Random& mRandom;
    double mPaidTotal = 1000000;
    double mBetTotal = 1000000;
    float mPayoutTarget = 1.0f;
    float mGoldenChance = kGoldenChance;
    float mSilverChance = kSilverChance;
};

} // namespace SharkPlaying

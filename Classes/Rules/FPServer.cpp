/*
 * Draws a round's result word and keeps the running totals of bets and wins. The values from
 * `getPayNo` and `getColorNo` go to `getResultNo` with all bets, and the same pay type later to
 * `checkWin` for each player. Fixed weights choose the area, while the totals shift only the
 * chance of a special kind. A second bet total, raised at the draw, shows whether the last round
 * has been settled in full.
 */
#include "Rules/FPServer.h"

#include <stdexcept>

namespace FPPlaying {

namespace {

/// The odds of each area, by pay type: a bet on any of them returns about 0.9.
constexpr std::array<std::array<int, Rules::kAreaCount>, Rules::kPayRowCount> kAreaWeights = {{
    {973, 606, 343, 167, 608, 440, 239, 133, 811, 484, 282, 151},
    {811, 484, 282, 133, 973, 606, 320, 151, 695, 440, 239, 115},
    {1726, 1060, 596, 294, 1973, 1253, 686, 339, 3453, 1971, 1147, 546},
}};

constexpr float kUsualSpecialChance = 0.03f;
/// Added to both totals, so that the first rounds do not swing their ratio.
constexpr double kRatioCushion = 100000;
constexpr float kUnderpaidBoost = 2.0f;
constexpr float kOverpaidBoost = 0.25f;

} // namespace

int getBeastIndex(int beast, velk::Random& random)
{
    int position = kNoPosition;
    // An empty slot leads to another draw, so a beast's real positions stay equally likely: each
    // of beast 2's four fills two of the nine slots.
    while (position == kNoPosition)
        position = Rules::drawFrom(random, BeastPos.at(beast));
    return position;
}

void Server::initialize_1(float ratio, float second, float third, float specialFactor)
{
    initialize_test(ratio, second, third, specialFactor * kUsualSpecialChance);
}

void Server::initialize_test(float ratio, float, float, float specialChance)
{
    mPayoutTarget = ratio;
    mSpecialChance = specialChance;
    mPaidTotal = static_cast<int64_t>(ratio * static_cast<float>(kOpeningTotal));
    mBetTotal = kOpeningTotal;
    // Must equal the bet total, or the next draw would throw.
    mDrawnBetTotal = kOpeningTotal;
}

unsigned Server::getPayNo()
{
    return mRandom.nextBelow(Rules::kPayRowCount);
}

uint32_t Server::getColorNo()
{
    return mRandom.next();
}

uint32_t Server::getResultNo(uint32_t seed, unsigned payType, const BetInfo& bets, Rules::ForcedKind forced)
{
    // With 500 in bets, the draw lifts one total from 10000 to 10500; checking the wins on bets of
    // 300 and 200 brings the other level.
    if (mDrawnBetTotal != mBetTotal)
        throw std::logic_error("E:");
    if (forced && (*forced < 0 || *forced >= kResultKindCount))
        throw std::out_of_range("The forest party has no such result kind");
    // `at` throws on a bad pay type before any total has changed.
    const auto& weights = kAreaWeights.at(payType);
    mDrawnBetTotal = Rules::plus(mDrawnBetTotal, Rules::sum(bets));

    const bool hasBets = Rules::sum32(bets) != 0;
    const int area = hasBets ? Rules::drawWeighted(mRandom, weights) : Rules::drawBelow(mRandom, Rules::kAreaCount);
    // Without bets the lamp is drawn apart from the area, which then settles the beast alone.
    const int lamp = hasBets ? drawLamp(seed, Rules::colorOf(area)) : Rules::drawBelow(mRandom, kRingSize);
    const int position = getBeastIndex(Rules::kindOf(area), mRandom);
    return makeResultWord(forced ? *forced : drawKind(), lamp, position);
}

WinInfo Server::checkWin(const Result& result, unsigned payType, const BetInfo& bets, bool test)
{
    const WinInfo wins = Client::checkWin(result, Client::getPays(payType), bets);
    if (!test) {
        mBetTotal = Rules::plus(mBetTotal, Rules::sum(bets));
        mPaidTotal = Rules::plus(mPaidTotal, Rules::sum(wins));
    }
    return wins;
}

Result Server::getResult(uint32_t word, uint32_t seed)
{
    return Client::getResult(word, Client::getColorsType(seed));
}

int Server::drawLamp(uint32_t seed, int color)
{
    const std::vector<int> colors = Client::getColorsType(seed);
    std::vector<int> lamps;
    for (int lamp = 0; lamp < kRingSize; ++lamp) {
        if (colors[lamp] == color)
            lamps.push_back(lamp);
    }
    // Never empty: the lamps of every seed show all three colours.
    return Rules::drawFrom(mRandom, lamps);
}

int Server::drawKind()
{
    const double ratio =
        (static_cast<double>(mPaidTotal) + kRatioCushion) / (static_cast<double>(mBetTotal) + kRatioCushion);
    // A chance of 0.03 becomes 0.06 below the target and 0.0075 at or above it.
    const float boost = ratio < mPayoutTarget ? kUnderpaidBoost : kOverpaidBoost;
    if (mRandom.nextFloat() < mSpecialChance * boost)
        return Rules::drawIn(mRandom, {kOneBeast, kDouble});
    return kNormal;
}

} // namespace FPPlaying

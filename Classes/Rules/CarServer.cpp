/*
 * Draws results from chance and from how the wins paid so far compare with the bets. Unless a kind
 * is forced, a round with bets goes through `_play`, which picks a rare kind or an ordinary stop;
 * `play` then adds stake and wins to the two totals that steer the next draw. When the payout lies
 * above its target, rare kinds grow rarer and an ordinary stop may be redrawn. Rounds without bets
 * leave the totals alone.
 */
#include "Rules/CarServer.h"

#include <stdexcept>

namespace CarPlaying {

namespace {

/// Added to both totals, so that the first rounds do not swing their ratio.
constexpr double kRatioCushion = 10000;
constexpr float kUnderpaidBoost = 2.0f;
constexpr float kOverpaidBoost = 0.25f;
constexpr float kAllAtPayShare = 0.2f;
constexpr int kGuardCandidates = 8;

constexpr Rules::Range kBonus{2, 80};
constexpr Rules::Range kCommonMultiplier{2, 9};
constexpr Rules::Range kScatterStep{1, 3};

constexpr std::array<float, Rules::kKindCount> kCarWeights = {19, 14, 9, 4};

/// For each position, the share of all weight that lies on it or before it.
constexpr std::array<float, kRingSize> kWeightUpTo = [] {
    std::array<float, kRingSize> shares{};
    float total = 0;
    for (int position = 0; position < kRingSize; ++position) {
        total += kCarWeights[CarKind[position]];
        shares[position] = total;
    }
    for (float& share : shares)
        share /= total;
    return shares;
}();

ResultKind specialKind(float choice)
{
    if (choice < 0.25f)
        return kOneCar;
    if (choice < 0.5f)
        return kOneColor;
    return choice < 0.75f ? kAllAtValue : kScatter;
}

} // namespace

// Walks the cumulative shares until one exceeds the draw. The weights add up to 276, so position 0
// ends at 4/276, or 0.014, and position 1 at 13/276, or 0.047: a draw of 0.03 gives position 1.
int getRandRound(velk::Random& random)
{
    const float draw = random.nextFloat();
    for (int position = 0; position < kRingSize; ++position) {
        if (draw < kWeightUpTo[position])
            return position;
    }
    return 0;
}

void Server::initialize_1(float target, float skip, float special, float grand)
{
    mPayoutTarget = target;
    mGuardSkip = skip;
    mSpecialRate = special * kSpecialRate;
    mGrandRate = grand * kGrandRate;
}

unsigned Server::getPayNo()
{
    return mRandom.nextBelow(Rules::kPayRowCount);
}

Result Server::play(unsigned payNo, const BetInfo& bets, Rules::ForcedKind forced)
{
    const int32_t stake = Rules::sum32(bets);
    // Without bets an unforced round is a plain stop, with all positions equally likely.
    if (stake == 0)
        return drawKind(forced.value_or(kSingle));

    Result result = forced ? drawKind(*forced) : _play(payNo, bets);
    mPaidTotal += Rules::sum32(Common::checkWin(result, payNo, bets, false));
    mBetTotal += stake;
    return result;
}

Result Server::_play(unsigned payNo, const BetInfo& bets)
{
    const double ratio = (mPaidTotal + kRatioCushion) / (mBetTotal + kRatioCushion);
    const float boost = ratio < mPayoutTarget ? kUnderpaidBoost : kOverpaidBoost;
    // Both numbers are drawn before either is tested, and `choice` serves twice: it splits the
    // specials into quarters, or else decides on a grand result. With the default rates and a
    // ratio below the target, the two limits are 0.006 and 0.002.
    const float special = mRandom.nextFloat();
    const float choice = mRandom.nextFloat();

    if (special < boost * mSpecialRate)
        return drawKind(specialKind(choice));
    if (choice >= boost * mGrandRate)
        return drawOrdinary(payNo, bets, ratio > mPayoutTarget);
    return drawKind(mRandom.nextFloat() < kAllAtPayShare ? kAllAtPay : kTrain);
}

Result Server::drawKind(int kind)
{
    // Braces evaluate from left to right: the position is drawn before the value.
    switch (kind) {
    case kSingle:
    case kOneCar:
    case kOneColor: return {kind, {drawPosition()}, 0};
    case kAllAtValue: return {kind, {}, Rules::drawIn(mRandom, kCommonMultiplier)};
    case kScatter: return drawScatter();
    case kTrain: return {kind, {drawPosition()}, Rules::drawIn(mRandom, kTrainLength)};
    case kAllAtPay: return {kind, {}, 0};
    case kSingleWithBonus: return {kSingle, {drawPosition()}, Rules::drawIn(mRandom, kBonus)};
    default: throw std::out_of_range("The car game has no such result kind");
    }
}

Result Server::drawOrdinary(unsigned payNo, const BetInfo& bets, bool overpaid)
{
    int position = getRandRound(mRandom);
    const int bonus = mRandom.nextFloat() < mSpecialRate ? Rules::drawIn(mRandom, kBonus) : 0;
    // A skip of 0.1 leaves one ordinary draw in twenty unguarded.
    const bool guarded = 2 * mRandom.nextFloat() >= mGuardSkip;
    if (guarded && overpaid)
        position = drawAffordable(position, payNo, bets);
    return {kSingle, {position}, bonus};
}

Result Server::drawScatter()
{
    Result result{kScatter, {drawPosition()}, 0};
    const int count = Rules::drawIn(mRandom, kScatterCount);
    // Five steps of at most 3 span 15 positions, less than the ring, so no position comes twice.
    while (std::ssize(result.positions) < count)
        result.positions.push_back((result.positions.back() + Rules::drawIn(mRandom, kScatterStep)) % kRingSize);
    return result;
}

// Tries the given position and then up to seven evenly drawn ones, and takes the first whose plain
// win is covered by the bets. If all eight cost more, the given one stands, so the search always
// ends.
int Server::drawAffordable(int first, unsigned payNo, const BetInfo& bets)
{
    for (int tried = 0; tried < kGuardCandidates; ++tried) {
        const int candidate = tried == 0 ? first : drawPosition();
        if (Rules::sum32(Common::checkWin({kSingle, {candidate}, 0}, payNo, bets, false)) <= Rules::sum32(bets))
            return candidate;
    }
    return first;
}

int Server::drawPosition()
{
    return Rules::drawBelow(mRandom, kRingSize);
}

} // namespace CarPlaying

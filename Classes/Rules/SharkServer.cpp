/*
 * Draws a round in two independent parts, an animal for the end lamp and then perhaps a shark
 * lamp, and settles it for each player through the client's own evaluation. The pay type weights
 * the animals, while the initializers set the sharks' chances. The server shares its random source
 * with its caller by reference, so that source must outlive it. Settling adds to running totals
 * that do not feed back into the draw.
 */
#include "Rules/SharkServer.h"

#include <sstream>
#include <stdexcept>

namespace SharkPlaying {

namespace {

/// Six entries for each animal, so that its two or three lamps are equally likely.
constexpr std::array<std::array<int, 6>, kAnimalCount> kAnimalLamps = {{
    {15, 15, 17, 16, 16, 17},
    {19, 20, 19, 20, 19, 20},
    {22, 22, 22, 23, 23, 23},
    {25, 26, 27, 25, 26, 27},
    {11, 11, 12, 12, 13, 13},
    {8, 9, 8, 9, 8, 9},
    {5, 6, 5, 6, 5, 6},
    {1, 2, 3, 1, 2, 3},
}};
constexpr std::array kSilverLamps = {4, 10, 18, 24};
constexpr std::array kGoldenLamps = {0, 7, 14, 21};

/// An animal's weight is this over its pay; every pay divides it.
constexpr int kWeightScale = 240;
// The highest pay type is 5 + 8 x 24 = 197, which still fits the byte it travels in.
constexpr int kRaiseCount = 25;
/// Sharks are this much rarer in a round with bets.
constexpr float kDampingWithBets = 0.8f;
constexpr int kTrialBirdExtra = 2;
constexpr int kHistoryTypeShift = 4;

int inTenThousandths(float share)
{
    return static_cast<int>(share * 10000.0f);
}

} // namespace

uint8_t GetRandomPosFor(int species, velk::Random& random)
{
    switch (species) {
    case kSilverShark: return static_cast<uint8_t>(Rules::drawFrom(random, kSilverLamps));
    case kGoldenShark: return static_cast<uint8_t>(Rules::drawFrom(random, kGoldenLamps));
    // The group areas have no lamps of their own, so `at` throws for them.
    default: return static_cast<uint8_t>(Rules::drawFrom(random, kAnimalLamps.at(species)));
    }
}

void RandBet(BetInfo& bets, int base, int spread, velk::Random& random)
{
    // With base 10 and spread 5, a bird gets 12 to 16 and the other areas 10 to 14. The area for
    // all birds counts as one of the others.
    for (int area = 0; area < Rules::kAreaCount; ++area)
        bets[area] = int64_t{base} + Rules::drawBelow(random, spread) + (IsBird(area) ? kTrialBirdExtra : 0);
}

void Server::initialize_1(float ratio, float, float goldenFactor, float silverFactor)
{
    // The ratio acts on the draw through the two chances below; the stored target is only logged.
    mPayoutTarget = ratio;
    mPaidTotal = 1;
    mBetTotal = 1;
    mGoldenChance = kGoldenChance * ratio * goldenFactor;
    mSilverChance = kSilverChance * ratio * silverFactor;
}

void Server::initialize_test(float ratio, float, float goldenChance, float silverChance)
{
    mPayoutTarget = ratio;
    // The bets so far are kept, and the paid total is set as if they had returned exactly the
    // ratio.
    mPaidTotal = mBetTotal * ratio;
    mGoldenChance = ratio * goldenChance;
    mSilverChance = ratio * silverChance;
}

uint8_t Server::getNewPayType()
{
    const int row = Rules::drawBelow(mRandom, kPayRowCount);
    const int raises = Rules::drawBelow(mRandom, kRaiseCount);
    return static_cast<uint8_t>(row + kPayTypesPerRaise * raises);
}

int Server::getPersonalJPTimes()
{
    return Client::getPersonalJPTimes(mRandom);
}

PlayResult Server::play(const BetInfo& bets, uint8_t payType, Rules::ForcedKind forced)
{
    // Checked before anything is drawn, so a rejected call leaves the random source where it was.
    if (forced && (*forced < kPlain || *forced > kWithGoldenShark))
        throw std::out_of_range("Gold shark has no such result type");

    // Without bets the pay table is ignored: the eight animals are equally likely, and the sharks
    // keep their full chance.
    const bool hasBets = Rules::sum32(bets) != 0;
    const int species = hasBets ? drawAnimal(payType) : Rules::drawBelow(mRandom, kAnimalCount);
    PlayResult result{.endLamp = GetRandomPosFor(species, mRandom)};

    // A forced type replaces the type's draw, but the animal and the lamp of a shark are still
    // random.
    const int type = forced ? *forced : drawType(hasBets ? kDampingWithBets : 1.0f);
    if (type != kPlain)
        result.sharkLamp = GetRandomPosFor(type == kWithSilverShark ? kSilverShark : kGoldenShark, mRandom);
    return result;
}

WinInfo Server::playEachPlayer(PlayResult result, const BetInfo& bets, uint8_t payType, uint8_t jpTimes, bool test)
{
    const WinInfo win = Client::play(result, bets, payType, jpTimes);
    if (!test) {
        mPaidTotal += static_cast<double>(win.totalWin);
        mBetTotal += static_cast<double>(win.totalBet);
    }
    return win;
}

int Server::getResultType(PlayResult result)
{
    // This also catches `kNoShark`, which would index past the ring.
    if (result.sharkLamp >= kRingSize)
        return kPlain;
    switch (SpeciesInRoundPos[result.sharkLamp]) {
    case kSilverShark: return kWithSilverShark;
    case kGoldenShark: return kWithGoldenShark;
    default: return kPlain;
    }
}

int Server::getNormalType(PlayResult result)
{
    return SpeciesInRoundPos.at(result.endLamp);
}

uint8_t Server::getHistoryNo(PlayResult result)
{
    // The shift binds before the or: species 6 with a silver shark gives 6 + 16 = 22. Species end
    // at 9, so they stay within the low four bits.
    return static_cast<uint8_t>(getNormalType(result) | getResultType(result) << kHistoryTypeShift);
}

std::string Server::getLog() const
{
    std::ostringstream log;
    log << mBetTotal << '-' << mPaidTotal << '+' << inTenThousandths(mGoldenChance) << '+'
        << inTenThousandths(mSilverChance) << '=' << inTenThousandths(mPayoutTarget);
    return log.str();
}

int Server::drawAnimal(uint8_t payType)
{
    const PayTable pays(payType);
    std::array<int, kAnimalCount> weights{};
    // Weight times pay is 240 for every animal, so a bet on any one of them returns the same on
    // average. Row 0 gives weights 40, 30, 30, 20 twice over, so its first bird comes up in 40 of
    // 240 draws.
    for (int species = 0; species < kAnimalCount; ++species)
        weights[species] = kWeightScale / pays[species];
    return Rules::drawWeighted(mRandom, weights);
}

int Server::drawType(float damping)
{
    // The golden shark gets its own draw only after the silver one has failed, so at most one
    // shark lights.
    if (mRandom.nextFloat() < damping * mSilverChance)
        return kWithSilverShark;
    return mRandom.nextFloat() < damping * mGoldenChance ? kWithGoldenShark : kPlain;
}

} // namespace SharkPlaying

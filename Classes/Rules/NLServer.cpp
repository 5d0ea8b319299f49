/*
 * Draws a round's result, either an animal cell or a lotus with its special type, and keeps
 * running totals of bets and payouts. The totals steer the next draw: playEachPlayer adds to them,
 * and drawsLotus compares them with the target. Forced results skip that comparison.
 */
#include "Rules/NLServer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace NLPlaying {

namespace {

constexpr double kOpeningBetTotal = 100000;
/// A lotus needs this many times the round's stake to have been kept back.
constexpr double kReserveInStakes = 100;
constexpr int kMostAnimalDraws = 8;

constexpr uint32_t kSeedCount = std::numeric_limits<int32_t>::max();
constexpr Rules::Range kJackpotTimes{2, 60};
constexpr Rules::Range kCommonMultiplier{2, 7};
// These cells must match Kind: animals 0 and 1 here, 2 and 3 in the next table.
constexpr std::array kLowAnimalCells = {8, 9, 10, 11, 12, 13, 22, 23, 24, 25, 26, 27};
constexpr std::array kHighAnimalCells = {1, 2, 3, 4, 5, 6, 15, 16, 17, 18, 19, 20};

constexpr int kNormalSeconds = 30;
constexpr int kLotusSeconds = 25;
constexpr std::array kSpecialSeconds = {45, 25, 30, 65, 30, 30, 15, 30, 30};
constexpr int kSecondsPerTrainCell = 3;

} // namespace

void Server::initialize_1(float ratio, float, float, float specialFactor)
{
    mPayoutTarget = ratio;
    mBetTotal = kOpeningBetTotal;
    // With a ratio of 0.95 this starts at about 95000 paid on 100000 bet, so a lotus has to wait
    // until the payout falls below the target.
    mPaidTotal = mBetTotal * ratio;
    mSpecialChance = specialFactor * ratio * kSpecialChance;
}

void Server::initialize_test(float ratio, float, float, float specialChance)
{
    mPayoutTarget = ratio;
    mPaidTotal = mBetTotal * ratio;
    mSpecialChance = ratio * specialChance;
}

unsigned Server::getNewPayType()
{
    return mRandom.nextBelow(Rules::kPayRowCount);
}

PlayResult Server::play(const BetInfo& bets, unsigned char payType, Rules::ForcedKind forced)
{
    // Checked before drawing, because drawLotus uses the forced type to index SpcecialPos.
    if (forced && (*forced < kFourCells || *forced > kNormal))
        throw std::out_of_range("Nine lights has no such result type");
    const bool lotus = forced ? *forced != kNormal : drawsLotus(Rules::sum32(bets));
    return lotus ? drawLotus(forced) : drawAnimal(bets, payType);
}

WinInfo Server::playEachPlayer(const PlayResult& result, const BetInfo& bets, unsigned char payType, bool test)
{
    const WinInfo wins = Client::play(result, payType, bets);
    if (!test) {
        mBetTotal += static_cast<double>(Rules::sum(bets));
        mPaidTotal += static_cast<double>(wins.total());
    }
    return wins;
}

int Server::getDelay(const PlayResult& result)
{
    const int type = Client::GetResultType(result.pos, result.special);
    // kNoResult is -1 and must leave here, before the type indexes kSpecialSeconds.
    if (type == kNormal || type == kNoResult)
        return kNormalSeconds;
    const auto cells = static_cast<int>(type == kTrain ? std::min<uint32_t>(result.extra, kAnimalCellCount) : 0);
    // A train of 5 cells takes 25 + 15 + 3 * 5 = 55 seconds.
    return kLotusSeconds + kSpecialSeconds[type] + kSecondsPerTrainCell * cells;
}

bool Server::drawsLotus(int32_t stake)
{
    // A stake of 1000 needs more than 100000 kept back. The random number is drawn only if both
    // tests on the totals pass.
    return mPaidTotal / mBetTotal < mPayoutTarget && mBetTotal - mPaidTotal > kReserveInStakes * stake &&
           mRandom.nextFloat() < mSpecialChance;
}

PlayResult Server::drawLotus(Rules::ForcedKind forced)
{
    PlayResult result;
    result.pos = Rules::drawFrom(mRandom, LotusPos);
    // Type t owns entries 2t and 2t + 1: a forced kJackpot picks index 1 or 9. Unforced, types 0
    // to 6 have two indexes in sixteen, and the two animal types one each.
    result.special = forced ? Rules::drawFrom(mRandom, std::span(SpcecialPos).subspan(2 * *forced, 2))
                            : Rules::drawBelow(mRandom, kSpecialIndexCount);

    switch (Special[result.special]) {
    case kFourCells:
    // Here extra is a seed, from which Get4Sea or Get9Lotus works out the cells.
    case kNineCells: result.extra = mRandom.nextBelow(kSeedCount); break;
    case kJackpot:
        result.pos2 = Rules::drawFrom(mRandom, AnimalPos);
        result.extra = Rules::drawIn(mRandom, kJackpotTimes);
        break;
    case kAllAtExtra: result.extra = Rules::drawIn(mRandom, kCommonMultiplier); break;
    case kOneColor: result.pos2 = Rules::drawFrom(mRandom, AnimalPos); break;
    case kTrain:
        result.pos2 = Rules::drawFrom(mRandom, AnimalPos);
        result.extra = Rules::drawIn(mRandom, Server::kTrainLength);
        break;
    case kLowAnimal: result.pos2 = Rules::drawFrom(mRandom, kLowAnimalCells); break;
    case kHighAnimal: result.pos2 = Rules::drawFrom(mRandom, kHighAnimalCells); break;
    default: break;
    }
    return result;
}

PlayResult Server::drawAnimal(const BetInfo& bets, unsigned char payType)
{
    const int32_t stake = Rules::sum32(bets);
    const auto paysMoreThanStake = [&](int cell) {
        const int area = BetIndex[cell];
        return Rules::times(bets[area], Rules::commonPays(payType)[area]) > stake;
    };

    int cell = Rules::drawFrom(mRandom, AnimalPos);
    // At most seven redraws follow the first draw, and the eighth cell stands whatever it pays.
    // With a stake of 1000, a bet of 300 at pay 4 would give 1200 and is redrawn. An empty round
    // keeps its first cell.
    for (int draws = 1; stake != 0 && draws < kMostAnimalDraws && paysMoreThanStake(cell); ++draws)
        cell = Rules::drawFrom(mRandom, AnimalPos);
    return {.pos = static_cast<uint32_t>(cell)};
}

} // namespace NLPlaying

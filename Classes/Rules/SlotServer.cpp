/*
 * Takes a spin from the player's totals to a finished board. A player whose return is above the
 * target may be held to a plain board; otherwise a full board is tried first, then a bonus board,
 * and a plain one is what remains. Whichever way is taken, `spinOf` packs and evaluates the same
 * board, so the word sent and the result agree. The rules and the random source are kept by
 * reference and must outlive the server.
 */
#include "Rules/SlotServer.h"

#include "Rules/Amounts.h"

#include <stdexcept>

namespace Slot {

namespace {

constexpr int64_t kSumUnit = 100'000'000;
// Added to both totals, it rules out a division by zero and softens early luck: 500 won on 100
// staked rates 1500 / 1100, about 1.36, not 5.
constexpr double kRateCushion = 1000;
constexpr int kHighestLowLevel = 1;

/// Per thousand, by `FullKind`.
constexpr std::array<int, kFullKindCount> kFullKindWeights = {0, 324, 220, 200, 100, 60, 50, 20, 10, 10, 5, 1};

// Kinds from `kAllOneSymbol` up map one to one onto symbols, as groups of one. `kNotFull` has no
// group, so the caller must replace it with a drawn kind first.
SymbolGroup symbolsOf(int fullKind, const PayRules& pays)
{
    switch (fullKind) {
    case kAllThings: return pays.things;
    case kAllPeople: return pays.people;
    default: return {fullKind - kAllOneSymbol, 1};
    }
}

} // namespace

float GetPlayerRate(int64_t payout, int64_t stake)
{
    return static_cast<float>((static_cast<double>(payout) + kRateCushion) /
                              (static_cast<double>(stake) + kRateCushion));
}

// A server can play before `init`: the full chance comes from the rules, the other settings from
// the member defaults.
template <typename BoardType>
Server<BoardType>::Server(const DrawRules& rules, velk::Random& random)
    : mRules(rules), mRandom(random), mFullChance(rules.fullChance)
{}

template <typename BoardType>
void Server<BoardType>::init(float targetRate, float split, float fullChance, float bonusChance)
{
    mTargetRate = targetRate;
    mSplit = split;
    mFullChance = fullChance;
    mBonusChance = bonusChance;
}

// The factor multiplies the rules' chance, not the current one, so repeated calls do not build up.
// A bonus factor of 2 gives a chance of 0.004.
template <typename BoardType>
void Server<BoardType>::initialize_1(float targetRate, float split, float fullFactor, float bonusFactor)
{
    init(targetRate, split, fullFactor * mRules.fullChance, bonusFactor * kBonusChance);
}

template <typename BoardType>
void Server<BoardType>::updateSum(int64_t& payout, int64_t& stake) const
{
    Rules::shrinkSums(payout, stake, mTargetRate, kSumUnit);
}

template <typename BoardType>
Spin Server<BoardType>::play(int64_t bet, bool highLevels, int level, int64_t payout, int64_t stake)
{
    // Clamping comes last, so the level is a valid index into the tables by level even when
    // negative: -3 becomes 0.
    level = clampLevel(highLevels ? level : std::min(level, kHighestLowLevel));
    // Tested before any special board, so a held-back spin can give neither a full board nor a
    // bonus.
    if (holdsBack(payout, stake))
        return playPlain(bet, kTightTable);
    if (mRandom.nextFloat() < mFullChance)
        return playFullUpTo(bet, mRules.highestFullKind[level]);
    // The two tests multiply: a chance of 0.002 at 50 percent gives a bonus board in about one of
    // a thousand spins that get this far.
    if (mRandom.nextFloat() < mBonusChance && Rules::drawBelow(mRandom, 100) < mRules.bonusPercent[level])
        return playWinBonus(bet);
    return playPlain(bet, kOrdinaryTable);
}

// Here the bonus is tried before the full board, no level limits the kind, and `playNormal` keeps
// a board that happens to be full or to give a bonus.
template <typename BoardType>
Spin Server<BoardType>::playRoboot(int64_t bet, int /*unused*/)
{
    if (mRandom.nextFloat() < mBonusChance)
        return playWinBonus(bet);
    if (mRandom.nextFloat() < mFullChance)
        return playWinFull(bet, kNotFull);
    return playNormal(bet, kOrdinaryTable);
}

template <typename BoardType>
Spin Server<BoardType>::playWinBonus(int64_t bet)
{
    BoardType board;
    genBonusBoard(board);
    return spinOf(board, bet);
}

template <typename BoardType>
Spin Server<BoardType>::playWinFull(int64_t bet, int kind)
{
    BoardType board;
    genFullBoard(board, kind);
    return spinOf(board, bet);
}

template <typename BoardType>
BonusGame Server<BoardType>::playBonus(int64_t bet, int32_t lives)
{
    BonusResult bonus = Slot::playBonus(bet, lives, mRandom);
    // Braced members are set from left to right, so the words are made while the bonus is still
    // whole. With the two swapped, they would be read from a moved-out object.
    return {bonus2brn(bonus), std::move(bonus)};
}

template <typename BoardType>
uint8_t Server<BoardType>::getRandCard(int table)
{
    return static_cast<uint8_t>(Rules::drawWeighted(mRandom, mRules.cardWeights.at(table)));
}

template <typename BoardType>
int Server<BoardType>::getRandFull()
{
    return Rules::drawWeighted(mRandom, kFullKindWeights);
}

template <typename BoardType>
void Server<BoardType>::genNormalBoard(BoardType& board, int table)
{
    for (uint8_t& cell : board.cells)
        cell = getRandCard(table);
}

// The wilds go in after the fill, which would otherwise overwrite them. They take the last cells
// of a drawn line, just enough for the shortest run.
template <typename BoardType>
void Server<BoardType>::genBonusBoard(BoardType& board)
{
    genNormalBoard(board, kTightTable);
    const std::span<const Line> lines = mRules.pays.lines;
    for (const int cell : lines[Rules::drawBelow(mRandom, static_cast<int>(lines.size()))].last(kShortestRun))
        board.cells[cell] = kWild;
}

template <typename BoardType>
void Server<BoardType>::genFullBoard(BoardType& board, int kind)
{
    if (kind < kNotFull || kind > kAllWild)
        throw std::out_of_range("There is no such kind of full board");
    const SymbolGroup symbols = symbolsOf(kind == kNotFull ? getRandFull() : kind, mRules.pays);
    // Each cell draws for itself within the group: {5, 3} gives 5, 6 or 7.
    for (uint8_t& cell : board.cells)
        cell = static_cast<uint8_t>(symbols.first + Rules::drawBelow(mRandom, symbols.count));
}

// The totals are copies, so shrinking them here leaves the caller's untouched. Above the target, a
// split of 1 holds back three spins in four: half at the first test, and half of the rest at the
// second. A split of 0 holds back all of them.
template <typename BoardType>
bool Server<BoardType>::holdsBack(int64_t payout, int64_t stake)
{
    updateSum(payout, stake);
    return mTargetRate < GetPlayerRate(payout, stake) &&
           (2 * mRandom.nextFloat() >= mSplit || Rules::drawBelow(mRandom, 2) == 0);
}

// The limit is checked against the evaluated board, not the kind drawn. With a highest kind of 6,
// the second draw runs from 0 to 6 if the rules let it give the highest, else from 0 to 5.
template <typename BoardType>
Spin Server<BoardType>::playFullUpTo(int64_t bet, int highestKind)
{
    Spin spin = playWinFull(bet, kNotFull);
    if (spin.result.fullKind <= highestKind)
        return spin;
    // A 0 here draws a kind afresh, and that one stands even above the limit.
    return playWinFull(bet, Rules::drawBelow(mRandom, mRules.redrawsHighestKind ? highestKind + 1 : highestKind));
}

// Draws whole boards until one is neither full nor a bonus, so it uses no fixed number of random
// values. The card weights must leave such boards common, or the loop runs long.
template <typename BoardType>
Spin Server<BoardType>::playPlain(int64_t bet, CardTable table)
{
    Spin spin;
    do
        spin = playNormal(bet, table);
    while (spin.result.fullKind != kNotFull || spin.result.bonusCount != 0);
    return spin;
}

template <typename BoardType>
Spin Server<BoardType>::playNormal(int64_t bet, CardTable table)
{
    BoardType board;
    genNormalBoard(board, table);
    return spinOf(board, bet);
}

template <typename BoardType>
Spin Server<BoardType>::spinOf(const BoardType& board, int64_t bet) const
{
    return {board2srn(board), evaluate(board.cells, mRules.pays, bet)};
}

// The template bodies are in this file, so a further board type needs its own line here to link.
template class Server<WideBoard>;
template class Server<SquareBoard>;

} // namespace Slot

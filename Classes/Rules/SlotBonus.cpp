/*
 * Plays, scores and packs the bonus game. A round is a stop on the ring plus four cards; drawn and
 * unpacked rounds alike go through `addRound`, which works out the kind and win and keeps the
 * total. The packed word carries just the position, symbol and cards, so a reader recomputes the
 * money from the bet.
 */
#include "Rules/SlotBonus.h"

#include "Rules/Amounts.h"

namespace Slot {

namespace {

using Round = BonusResult::Each;

/// In bets, by `NeighbourKind`.
constexpr std::array kNeighbourValues = {0, 20, 20, 500};
constexpr Rules::Range kCardSymbols{1, kWild};

constexpr std::array kCardShifts = {12, 8, 4, 0};
constexpr int kSymbolShift = 16;
constexpr int kPositionShift = 24;

NeighbourKind neighboursOf(const std::array<uint8_t, 4>& cards)
{
    // The two middle cards must match for any kind, since a run of three out of four always covers
    // both.
    if (cards[1] != cards[2] || !isSymbol(cards[1]))
        return kNoNeighbours;
    const bool left = cards[0] == cards[1];
    const bool right = cards[3] == cards[1];
    if (left)
        return right ? kAllFour : kLeftThree;
    return right ? kRightThree : kNoNeighbours;
}

/// Works out the round's kind and win, and appends it.
void addRound(BonusResult& bonus, Round round)
{
    // A symbol from the wire can lie past the table, and is then worth nothing.
    const int matchValue = isSymbol(round.symbol) ? kBonusValues[round.symbol] : 0;
    round.kind = neighboursOf(round.cards);
    const int64_t value = matchValue * std::ranges::count(round.cards, round.symbol) + kNeighbourValues[round.kind];
    round.win = Rules::times(bonus.bet, value);
    bonus.total = Rules::plus(bonus.total, round.win);
    bonus.rounds.push_back(round);
}

Round unpack(uint32_t word)
{
    Round round;
    for (size_t i = 0; i < round.cards.size(); ++i)
        round.cards[i] = word >> kCardShifts[i] & kCellMask;
    round.symbol = word >> kSymbolShift & kCellMask;
    round.position = static_cast<uint8_t>(word >> kPositionShift);
    return round;
}

// Position 5, symbol 2 and cards 1, 1, 1, 3 pack to 0x05021113. `unpack` must use the same shifts.
uint32_t pack(const Round& round)
{
    uint32_t word = uint32_t{round.position} << kPositionShift | uint32_t{round.symbol} << kSymbolShift;
    for (size_t i = 0; i < round.cards.size(); ++i)
        word |= uint32_t{round.cards[i]} << kCardShifts[i];
    return word;
}

Round drawRound(velk::Random& random, bool mayExit)
{
    Round round;
    // An exit that is not yet allowed is drawn again, and leaves no round behind.
    do {
        round.position = static_cast<uint8_t>(Rules::drawBelow(random, kBonusRingSize));
        round.symbol = kBonusRing[round.position];
    } while (round.symbol == kExitSymbol && !mayExit);

    for (uint8_t& card : round.cards)
        card = static_cast<uint8_t>(Rules::drawIn(random, kCardSymbols));
    return round;
}

} // namespace

bool BonusResult::Each::isValid() const
{
    return position < kBonusRingSize && isSymbol(symbol) && std::ranges::all_of(cards, isSymbol);
}

BonusResult brn2bonus(const std::vector<uint32_t>& words, int64_t bet, int32_t games)
{
    BonusResult bonus{.bet = bet, .games = games};
    for (const uint32_t word : words)
        addRound(bonus, unpack(word));
    return bonus;
}

std::vector<uint32_t> bonus2brn(const BonusResult& bonus)
{
    std::vector<uint32_t> words(bonus.rounds.size());
    std::ranges::transform(bonus.rounds, words.begin(), pack);
    return words;
}

BonusResult playBonus(int64_t bet, int32_t lives, velk::Random& random)
{
    BonusResult bonus{.bet = bet, .games = lives};
    // The test of the bet also ends the loop: at a bet of 0 the total would stay 0, no exit would
    // be allowed and no life would be lost.
    while (bet > 0 && lives > 0) {
        const Round round = drawRound(random, bonus.total != 0);
        // The exit round is scored as well, so its cards can still pay as neighbours.
        addRound(bonus, round);
        if (round.symbol == kExitSymbol)
            --lives;
    }
    return bonus;
}

} // namespace Slot

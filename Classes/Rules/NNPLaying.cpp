/*
 * Deals 25 cards, ranks the banker's five against each area's five, and turns the comparison into
 * signed multipliers, wins and a fee. The cards from play go to getResult, and its Res goes to
 * getWin and isDrop. The jackpot is a separate balance that updateJP feeds and dropJP halves.
 */
#include "Rules/NNPLaying.h"

#include "Rules/Amounts.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <tuple>

namespace NNPLaying {

// Servers on the same thread share this deck, and its order carries over from one deal to the
// next.
thread_local Cards sDeck;

namespace {

using Hand = std::span<const uint8_t>;

constexpr int kRankCount = kDeckSize / kSuitCount;
constexpr int kFirstFive = 16;
constexpr int kFirstTen = 36;
constexpr int kFirstJack = 40;
constexpr int kTen = 10;

/// By hand type. No hand is of the last one, and five face cards pay by their points, of which they have none.
constexpr std::array kPays = {1, 1, 3, 4, 1, 6, 5};
constexpr int kDoublingPoints = 7;

constexpr int kFeeScale = 1000;
constexpr Rules::Range kOpeningJackpot{50, 149};
constexpr int kJackpotFeedDivisor = 4;
constexpr int kTestJackpotOdds = 4;
// These codes are worth 2, 1, 1, 1 and 1, a total of 6, so the hand ranks as kFiveSmall.
constexpr std::array<uint8_t, kHandSize> kTestJackpotHand = {4, 3, 2, 1, 0};

bool isCard(uint8_t code)
{
    return code < kDeckSize;
}

int valueOf(uint8_t card)
{
    // Four codes in a row share a rank: 0 to 3 are worth 1, 35 is worth 9, and tens and faces
    // count 0.
    return card < kFirstTen ? card / kSuitCount + 1 : 0;
}

/// The rank, from 1, that four of the cards share; 0 if none is.
int rankOfFour(Hand hand)
{
    std::array<int, kRankCount> counts{};
    for (const uint8_t card : hand) {
        if (++counts[card / kSuitCount] == kSuitCount)
            return card / kSuitCount + 1;
    }
    return 0;
}

bool hasPairEndingIn(Hand hand, int digit)
{
    for (size_t first = 0; first < hand.size(); ++first) {
        for (size_t second = first + 1; second < hand.size(); ++second) {
            if ((valueOf(hand[first]) + valueOf(hand[second])) % kTen == digit)
                return true;
        }
    }
    return false;
}

Cards& filledDeck()
{
    // Each thread starts with an empty deck, so play fills it too and does not rely on init having
    // run on its thread.
    if (sDeck.empty()) {
        sDeck.resize(kDeckSize);
        std::iota(sDeck.begin(), sDeck.end(), uint8_t{0});
    }
    return sDeck;
}

} // namespace

int Type::getPay() const
{
    // A kCow with 6 points pays 1 and with 7 pays 2; kFiveFaces has 0 points and pays 1.
    if (type == kCow || type == kFiveFaces)
        return points < kDoublingPoints ? 1 : 2;
    return kPays.at(type);
}

bool Type::operator>(const Type& other) const
{
    // The order of the type values is the order of strength; points and then the highest card only
    // break ties.
    return std::tie(type, points, maxCard) > std::tie(other.type, other.points, other.maxCard);
}

bool isValid(std::span<const uint8_t> deal)
{
    return deal.size() == kDealSize && std::ranges::all_of(deal, isCard);
}

Type _GetType(std::span<const uint8_t> cards)
{
    uint8_t highest = 0;
    int total = 0;
    for (const uint8_t card : cards) {
        highest = std::max(highest, card);
        total += valueOf(card);
    }

    // Tested before four of a kind, so codes 0 to 4 count as small although four of them share a
    // rank.
    if (highest < kFirstFive && total <= kTen)
        return {kFiveSmall, total, highest};
    if (cards.size() != kHandSize || !isCard(highest))
        throw std::out_of_range("A hand is five cards of the deck");
    // Tens are worth 0 as well but lie below kFirstJack, so one ten rules this type out.
    if (std::ranges::min(cards) >= kFirstJack)
        return {kFiveFaces, 0, highest};
    if (const int rank = rankOfFour(cards))
        return {kFourOfAKind, rank, highest};

    // Three cards make a multiple of ten exactly when the other two end in the same digit as all five.
    const int points = total % kTen;
    // Values 5, 5, 0, 3, 4 total 17: 3 + 4 ends in 7, the other three make 10, and the hand has 7
    // points.
    if (hasPairEndingIn(cards, points))
        return {points == 0 ? kCowCow : kCow, points, highest};
    return {kNoCow, 0, highest};
}

void Server::init(int32_t feeRate, int64_t jackpotBase)
{
    mFeeRate = feeRate;
    filledDeck();
    mJackpot = Rules::times(jackpotBase, Rules::drawIn(*mRandom, kOpeningJackpot));
}

Cards Server::play()
{
    Cards& deck = filledDeck();
    // Swapping keeps one of each card in the deck, so a deal has no duplicates.
    for (int position = 0; position < kDealSize; ++position)
        std::swap(deck[position], deck[Rules::drawBelow(*mRandom, kDeckSize)]);
    return {deck.begin(), deck.begin() + kDealSize};
}

Cards Server::playTestJP()
{
    Cards cards = play();
    if (Rules::drawBelow(*mRandom, kTestJackpotOdds) == 0)
        std::ranges::copy(kTestJackpotHand, cards.end() - kHandSize);
    return cards;
}

Res Server::getResult(std::span<const uint8_t> cards)
{
    if (!isValid(cards))
        throw std::out_of_range("A deal is 25 cards of the deck");

    Res res{.banker = _GetType(cards.first(kHandSize))};
    for (int area = 0; area < kAreaCount; ++area) {
        const Type hand = _GetType(cards.subspan(kHandSize * (1 + area), kHandSize));
        res.areas[area] = hand;
        // The winning hand sets the size: a banker winning with 8 points gives -2, and a bet of
        // 100 then loses 200.
        res.multipliers[area] = static_cast<int8_t>(res.banker > hand ? -res.banker.getPay() : hand.getPay());
    }
    return res;
}

WinInfo Server::getWin(const Res& res, const Bet& bets) const
{
    WinInfo win;
    for (int area = 0; area < kAreaCount; ++area)
        win.areas[area] = Rules::times(bets[area], res.multipliers[area]);
    win.total = Rules::sum(win.areas);
    // The fee is taken on the net win over all areas, never on a loss. At a rate of 50, a win of
    // 5000 costs 5000 * 50 / 1000 = 250.
    win.fee = win.total > 0 ? Rules::times(win.total, mFeeRate) / kFeeScale : 0;
    return win;
}

void Server::updateJP(int64_t amount)
{
    mJackpot = Rules::plus(mJackpot, amount / kJackpotFeedDivisor);
}

int64_t Server::dropJP()
{
    // An odd unit stays behind: 101 drops 50 and leaves 51.
    const int64_t half = mJackpot / 2;
    mJackpot -= half;
    return half;
}

bool Server::isDrop(const Res& res, std::span<const uint8_t> /*cards*/)
{
    // Only the areas' hands count; a small five of the banker drops nothing.
    return std::ranges::any_of(res.areas, [](const Type& hand) { return hand.type == kFiveSmall; });
}

} // namespace NNPLaying

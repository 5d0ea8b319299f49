/// The cow card game: what a hand of five is worth, and how four areas' hands are dealt and settled against the banker.
#pragma once

#include "Rules/Draw.h"
#include "Rules/RoundTimes.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace NNPLaying {

/// A card's code is 4 x rank + suit, with the ace as rank 0. The higher code is the higher card.
inline constexpr int kDeckSize = 52;
inline constexpr int kSuitCount = 4;
inline constexpr int kHandSize = 5;
inline constexpr int kAreaCount = 4;
/// The banker's hand, then each area's.
inline constexpr int kDealSize = kHandSize * (1 + kAreaCount);

using Cards = std::vector<uint8_t>;

inline constexpr Rules::RoundTimes kRoundTimes{.betting = 15, .closed = 4};
/// The five hands are turned one after another, the chips move, and the winners are paid.
inline constexpr int kResultSeconds = 18;
/// The most that a hand can lose, in its stakes: the banker's best pay.
inline constexpr int kMostLossInStakes = 6;

/// From the weakest to the strongest.
enum HandType : int32_t {
    kNoCow = 0,
    kCow = 1,         ///< Three cards make a multiple of ten; the points are the last digit of the other two.
    kCowCow = 2,      ///< So do the other two.
    kFourOfAKind = 3, ///< The points are the rank, from 1.
    kFiveFaces = 4,
    kFiveSmall = 5 ///< Aces to fours that make ten at most; the points are their sum.
};

struct Type {
    int32_t type = kNoCow;
    int32_t points = 0;
    int32_t maxCard = 0;

    int getPay() const;
    /// Whether this hand beats the other.
    bool operator>(const Type& other) const;
    bool operator==(const Type&) const = default;
};

struct Res {
    Type banker;
    std::array<Type, kAreaCount> areas{};
    /// The area's pay where it wins, minus the banker's where it loses.
    std::array<int8_t, kAreaCount> multipliers{};
};

using Bet = std::array<int64_t, kAreaCount>;

/// Net wins: a loss is negative, and the stake is not part of a win.
struct WinInfo {
    std::array<int64_t, kAreaCount> areas{};
    int64_t total = 0;
    int64_t fee = 0; ///< Not yet taken off the total.

    bool operator==(const WinInfo&) const = default;
};

/// The deck, in the order that the last deal left it. Each thread has its own, because a client and a server may
/// share a process.
extern thread_local Cards sDeck;

/// Whether a list from the wire is 25 card codes.
bool isValid(std::span<const uint8_t> deal);

/// Throws std::out_of_range for a code that is no card, and for other than five cards unless they count as five small.
Type _GetType(std::span<const uint8_t> cards);

class Server {
public:
    explicit Server(velk::Random& random = CasinoRandom) : mRandom(&random) {}

    /// The fee rate is in thousandths. The jackpot starts at 50 to 149 times its base.
    void init(int32_t feeRate, int64_t jackpotBase);

    /// Shuffles and deals.
    Cards play();
    /// A deal in which, one time in four, the last area gets five small cards, whoever else holds them.
    Cards playTestJP();

    /// Throws std::out_of_range for a deal that is not valid.
    static Res getResult(std::span<const uint8_t> cards);
    WinInfo getWin(const Res& res, const Bet& bets) const;

    /// Adds a quarter of the amount to the jackpot.
    void updateJP(int64_t amount);
    /// Takes half of the jackpot out.
    int64_t dropJP();
    /// Whether the jackpot falls: an area holds five small cards.
    static bool isDrop(const Res& res, std::span<const uint8_t> cards);

    int32_t feeRate() const { return mFeeRate; }
    int64_t jackpot() const { return mJackpot; }

private:
    velk::Random* mRandom;
    int32_t mFeeRate = 0;
    int64_t mJackpot = 0;
};

} // namespace NNPLaying

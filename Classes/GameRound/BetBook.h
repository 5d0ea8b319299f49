/// The bets of one round on a wheel's twelve areas, and the rules for placing them. It keeps the player's shown score
/// lowered by the stake until the next round opens.
#pragma once

#include "GameRound/RoundData.h"
#include "Rules/Amounts.h"
#include "Rules/Wheel.h"

#include <limits>

struct CRoundRoom;

class BetBook : public RoundData {
public:
    enum State : int { kBetting = 0, kClosed = 1, kResult = 2 };
    /// A refused bet changes nothing.
    enum BetCode : int { kPlaced = 0, kNotEnoughScore = -1, kBettingClosed = -2, kAreaFull = -3 };
    /// The size of the big-win show that a round has earned.
    enum WinType : int { kOrdinaryWin = -1, kBigWin = 0, kHugeWin = 1, kMegaWin = 2 };

    /// Seconds to the phase's deadline; 0 once it has passed.
    int getRestTime() const { return secondsLeft(); }
    RoundPhase phase() const override;
    int64_t roundStake() const override { return Rules::sum32(myBets); }
    bool isBettingOpen() const;

    int64_t getCurrentBetOnce() const { return getChipAt(chipIndex); }
    /// Selects the next chip, and the first after the last.
    void switchBetOnce();

    /// Whether the score covers the last round's bets, or else this round's and one more chip.
    bool enoughScore(bool again) const;
    bool hasEnoughScore(int64_t amount) const;

    /// Adds the selected chip, as far as the area's limit allows.
    BetCode betAt_(int area);
    /// Replaces this round's bets by the last ones, whatever the limit.
    BetCode betAgain_();
    /// False when betting is closed.
    bool clearMyBets();

    /// Closes betting; the result is due in that many seconds.
    void endBet(int seconds) { enter(kClosed, seconds); }
    /// A result that the screens cannot show: the round enters its result phase all the same, as one whose bets the
    /// server never confirmed, so that it shows nothing and the next round plays.
    void missResult(int seconds);

    WinType getWinType() const;
    /// All that the last result paid the player.
    virtual int64_t roundWin() const = 0;

    State state = kBetting;
    Rules::AreaAmounts myBets{};
    /// Of the last round in which the player bet at all.
    Rules::AreaAmounts lastBets{};
    /// All players' totals, as the server last sent them, the player's own bets among them once they have reached it.
    Rules::AreaAmounts allBets{};

protected:
    struct Options {
        /// Bets are taken while the seconds left lie between these two, both included.
        int opensAtSeconds = std::numeric_limits<int>::max();
        int lastSecond = 1;
        /// Which refusal a bet gets when the area is full and the score is short too.
        BetCode firstRefusal = kNotEnoughScore;
    };

    BetBook() : BetBook(Options{}) {}
    explicit BetBook(const Options& options) : RoundData(Compare::Unsigned), mOptions(options) {}
    ~BetBook() = default;

    /// Takes the room's chips and limit, and forgets the players and the player's own bets.
    void enterRoom(int index, const CRoundRoom& room);
    void openBetting(int seconds);
    /// Drops the player's bets unless the server has confirmed them.
    void openResult(int seconds);

    virtual void onBetAccepted(int /*area*/) const {}

private:
    void enter(State next, int seconds);
    void setMyBets(const Rules::AreaAmounts& bets);

    Options mOptions;
};

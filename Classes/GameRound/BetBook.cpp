/*
 * Holds the player's stakes and the state of the round in one room, and decides whether a bet is
 * taken. A round goes through openBetting and then openResult, or missResult, which also drops the
 * bets. During a round the bets change through setMyBets, which announces their sum as a
 * deduction; the score itself is not lowered here, so the checks compare it with the whole stake.
 */
#include "GameRound/BetBook.h"

#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/Rooms.h"
#include "Data/Stakes.h"

namespace {

constexpr int64_t kMegaWinInTopChips = 30;
constexpr int64_t kHugeWinInTopChips = 20;
constexpr int64_t kBigWinInStakes = 10;

} // namespace

RoundPhase BetBook::phase() const
{
    switch (state) {
    case kBetting: return RoundPhase::kBetting;
    case kClosed: return RoundPhase::kClosed;
    case kResult: return RoundPhase::kResult;
    }
    return RoundPhase::kWaiting;
}

bool BetBook::isBettingOpen() const
{
    const int rest = getRestTime();
    // Both ends count: with lastSecond 2 and opensAtSeconds 15, bets are taken from 15 down to 2.
    return state == kBetting && rest >= mOptions.lastSecond && rest <= mOptions.opensAtSeconds;
}

void BetBook::switchBetOnce()
{
    // With no chips the index stays at 0.
    if (++chipIndex >= std::ssize(chips))
        chipIndex = 0;
}

bool BetBook::enoughScore(bool again) const
{
    // With 900 already bet, a score of 1000 refuses a chip of 200, as 1100 is needed. Betting
    // again replaces the bets, so there lastBets counts alone.
    return hasEnoughScore(again ? Rules::sum32(lastBets) : Rules::sum32(myBets) + getCurrentBetOnce());
}

bool BetBook::hasEnoughScore(int64_t amount) const
{
    return DataMng::Get()->self->score >= amount;
}

BetBook::BetCode BetBook::betAt_(int area)
{
    if (!isBettingOpen())
        return kBettingClosed;
    const bool isFull = myBets.at(area) >= areaLimit;
    // When the score is short and the area is full as well, the game's options choose which
    // refusal is told.
    if (!enoughScore(false))
        return isFull ? mOptions.firstRefusal : kNotEnoughScore;
    if (isFull)
        return kAreaFull;

    onBetAccepted(area);
    Rules::AreaAmounts raised = myBets;
    // Under a limit of 1000, a bet of 950 and a chip of 100 make 1000.
    raised[area] = std::min(raised[area] + getCurrentBetOnce(), areaLimit);
    setMyBets(raised);
    return kPlaced;
}

BetBook::BetCode BetBook::betAgain_()
{
    if (!isBettingOpen())
        return kBettingClosed;
    if (!enoughScore(true))
        return kNotEnoughScore;
    setMyBets(lastBets);
    return kPlaced;
}

bool BetBook::clearMyBets()
{
    if (!isBettingOpen())
        return false;
    setMyBets({});
    return true;
}

BetBook::WinType BetBook::getWinType() const
{
    const int64_t topChip = chips.empty() ? 0 : chips.back();
    const int64_t stake = Rules::sum32(myBets);
    const int64_t win = roundWin();
    // Without this a top chip of 0 would make every win a mega win.
    if (topChip == 0 || win == 0 || stake == 0)
        return kOrdinaryWin;
    // The limit itself is not enough: with a top chip of 1000, a win of 30000 is huge and 30001 is
    // mega.
    if (win > kMegaWinInTopChips * topChip)
        return kMegaWin;
    if (win > kHugeWinInTopChips * topChip)
        return kHugeWin;
    return win > kBigWinInStakes * stake ? kBigWin : kOrdinaryWin;
}

void BetBook::enterRoom(int index, const CRoundRoom& room)
{
    roomIndex = index;
    chips = playableStakes(room.chips);
    chipIndex = static_cast<int>(chips.size() / 2);
    areaLimit = room.betLimit;
    myBets = {};
    // betAgain_ does not look at areaLimit, so bets made under another room's limit must not carry
    // over.
    lastBets = {};
    removeAllUsers();
}

void BetBook::openBetting(int seconds)
{
    // Saved before the bets are cleared; a round without a bet keeps the older ones for betting
    // again.
    if (Rules::sum32(myBets) != 0)
        lastBets = myBets;
    setMyBets({});
    allBets = {};
    enter(kBetting, seconds);
}

void BetBook::openResult(int seconds)
{
    // Bets that the server never took are dropped, and so no longer come off the score that the player sees.
    if (!betOK)
        setMyBets({});
    enter(kResult, seconds);
}

void BetBook::missResult(int seconds)
{
    // Set first, as openResult reads it to drop the bets.
    betOK = false;
    openResult(seconds);
}

void BetBook::enter(State next, int seconds)
{
    state = next;
    startPhase(seconds);
}

void BetBook::setMyBets(const Rules::AreaAmounts& bets)
{
    myBets = bets;
    DataMng::Get()->self->announceScoreVar(-int64_t{Rules::sum32(myBets)});
}

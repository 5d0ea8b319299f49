/*
 * Turns the room's notifications into the state that the cow table polls. A status notification
 * passes through take into one of the stateTo methods, which adjust the bets and then set the
 * phase and its deadline through enter. A valid deal is valued by setResult before the result
 * phase is entered, while a deal that fails the check goes to missResult. The player's own bets
 * grow locally in doBetAt and count in the result phase only if betOK was set meanwhile.
 */
#include "GameCow/DNDataMng.h"

#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/GameMng.h"
#include "Rules/Amounts.h"

#include <algorithm>
#include <climits>

namespace {

constexpr size_t kHistoryLength = 10;
/// A hand can lose more than its stake, so the score must cover the stakes this many times.
constexpr int64_t kCoverFactor = 2;

// Packs one byte for each area, area 0 lowest. The step through uint8_t keeps a negative
// multiplier from spreading its sign over the higher areas: 1, -1, 2, -3 become 0xFD02FF01.
int32_t historyEntry(std::span<const int8_t> multipliers)
{
    uint32_t entry = 0;
    for (int area = 0; area < NNPLaying::kAreaCount; ++area)
        entry |= uint32_t{static_cast<uint8_t>(multipliers[area])} << area * CHAR_BIT;
    return static_cast<int32_t>(entry);
}

} // namespace

DNDataMng* DNDataMng::Get()
{
    static velk::RunSingleton<DNDataMng> instance;
    return instance.get();
}

void DNDataMng::initGame(int room)
{
    // Looked up before anything is changed, so a room out of range throws and leaves the previous
    // stay as it was.
    const CDouNiuRoom& record = DataMng::Get()->games().getDouNiuGame()->rooms.at(room);
    roomIndex = room;
    chips = record.chips;
    chipIndex = 0;
    areaLimit = record.betLimit;
    allBets = myBets = waitBets = {};
    betOK = false;
    removeAllUsers();
    cards.resize(NNPLaying::kDealSize);
    server.init(static_cast<int32_t>(record.feePerMille), 0);
}

// Tries the raised bet on a copy and stores it once the score covers it. With a limit of 1000, a
// bet of 900 and a chip of 500, the bet rises by 100 to 1000; if the other areas are empty, a
// score of 1999 is refused and 2000 is enough.
DNDataMng::BetCode DNDataMng::doBetAt(int area)
{
    if (myBets.at(area) == areaLimit)
        return kAreaFull;

    NNPLaying::Bet raised = myBets;
    raised[area] = std::min(raised[area] + getChipAt(chipIndex), areaLimit);
    if (DataMng::Get()->self->score < kCoverFactor * Rules::sum32(raised))
        return kNotEnoughScore;
    myBets = raised;
    return kPlaced;
}

int DNDataMng::getRestTime() const
{
    return static_cast<int>(std::max<int64_t>(secondsToDeadline(), -1));
}

RoundPhase DNDataMng::phase() const
{
    switch (state) {
    case kNoStatus: return RoundPhase::kWaiting;
    case kBetting: return RoundPhase::kBetting;
    case kClosed: return RoundPhase::kClosed;
    case kResult: return RoundPhase::kResult;
    }
    return RoundPhase::kWaiting;
}

int64_t DNDataMng::roundStake() const
{
    return Rules::sum32(myBets);
}

void DNDataMng::stateToBeginBet(int seconds)
{
    betOK = false;
    myBets = {};
    enter(kBetting, seconds);
}

void DNDataMng::stateToWait(int seconds)
{
    waitBets = myBets;
    enter(kClosed, seconds);
}

void DNDataMng::setResult(NNPLaying::Cards deal)
{
    // Evaluated before the move below, which gives the deal's contents away; if it throws, the
    // last result is still whole.
    res = NNPLaying::Server::getResult(deal);
    cards = std::move(deal);
    hasDeal = true;
    myWin = server.getWin(res, myBets);
    allWin = server.getWin(res, allBets);

    histories.push_back(historyEntry(res.multipliers));
    while (histories.size() > kHistoryLength)
        histories.pop_front();
}

void DNDataMng::stateToResult(int seconds)
{
    if (!betOK)
        myBets = {};
    enter(kResult, seconds);
}

void DNDataMng::missResult(int seconds)
{
    // Cleared first, so that stateToResult drops the player's bets as unconfirmed. The cards and
    // res of an earlier deal stay, which is why readers must check hasDeal.
    betOK = false;
    hasDeal = false;
    myWin = allWin = {};
    stateToResult(seconds);
}

void DNDataMng::initHistory(const std::vector<int8_t>& multipliers)
{
    // A remainder of fewer than four values is ignored: nine values give two rounds. Nothing is
    // trimmed here; the next setResult cuts the list to ten.
    for (std::span rest(multipliers); rest.size() >= NNPLaying::kAreaCount; rest = rest.subspan(NNPLaying::kAreaCount))
        histories.push_back(historyEntry(rest));
}

// A uid of 0 means that nobody has won; the table and its jackpot display both test for that.
void DNDataMng::setJP(uint32_t uid, int64_t pool, int64_t drop)
{
    jpUid = uid;
    jpPool = pool;
    jpDrop = drop;
}

void DNDataMng::getJP(uint32_t& uid, int64_t& pool, int64_t& drop) const
{
    uid = jpUid;
    pool = jpPool;
    drop = jpDrop;
}

void DNDataMng::enter(State next, int seconds)
{
    state = next;
    startPhase(seconds);
}

void DNDataMng::take(const ntf_cow_game_status& status)
{
    switch (status.phase) {
    case kPhaseBetting: stateToBeginBet(status.secondsLeft); break;
    case kPhaseClosed: stateToWait(status.secondsLeft); break;
    case kPhaseResult:
        if (accept(status.kId, NNPLaying::isValid(status.cards))) {
            setResult(status.cards);
            stateToResult(status.secondsLeft);
        } else {
            missResult(status.secondsLeft);
        }
        break;
    }
}

void DNDataMng::take(const ntf_cow_game_histories& past)
{
    initHistory(past.history);
}

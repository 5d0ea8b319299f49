/*
 * Turns the room's notifications into the round's state. A status leads by its phase to beginBet,
 * endBet, or runResult, and the last works out the player's and the room's wins from the bets and
 * the pays. The pays must therefore be known before a result is run, whichever phase the player
 * came in on.
 */
#include "GameCars/GCDataMng.h"

#include "Data/DataMng.h"
#include "Data/GameMng.h"

GCDataMng* GCDataMng::Get()
{
    static velk::RunSingleton<GCDataMng> instance;
    return instance.get();
}

void GCDataMng::init(int room)
{
    enterRoom(room, DataMng::Get()->games().getCarsGame()->rooms.at(room));
    clearOutcome();
    allBets = {};
    state = kBetting;
    // Forgetting the pays lets the first status in the new room supply them.
    mPaysKnown = false;
}

void GCDataMng::takePays(uint64_t payTableNo)
{
    payNo = payTableNo;
    payTable = CarPlaying::Common::getPayTable(static_cast<unsigned>(payNo));
    mPaysKnown = true;
}

void GCDataMng::takeLatePays(uint64_t payTableNo)
{
    // Once the pays are known this does nothing until the next init.
    if (!mPaysKnown)
        takePays(payTableNo);
}

void GCDataMng::beginBet(uint64_t payTableNo, int seconds)
{
    takePays(payTableNo);
    clearOutcome();
    openBetting(seconds);
}

void GCDataMng::runResult(const CarPlaying::Result& drawn, int seconds)
{
    openResult(seconds);
    result = drawn;
    myWins = CarPlaying::Client::play(result, static_cast<uint8_t>(payNo), myBets);
    allWins = CarPlaying::Client::play(result, static_cast<uint8_t>(payNo), allBets);
    // A result without positions is stored with position 0, as front() needs a list that isn't
    // empty.
    history.push_back({.kind = static_cast<uint8_t>(result.kind),
                       .value = static_cast<uint8_t>(result.value),
                       .position = static_cast<uint8_t>(result.positions.empty() ? 0 : result.positions.front())});
}

// The drawn result and the history stay as they are.
void GCDataMng::clearOutcome()
{
    betOK = false;
    myWins = {};
    allWins = {};
}

void GCDataMng::take(const ntf_benz_bmw_status& status)
{
    const CarPlaying::Result drawn{
        status.resultKind, {status.positions.begin(), status.positions.end()}, static_cast<int32_t>(status.value)};
    switch (status.phase) {
    case kPhaseBetting: beginBet(status.payTable, status.secondsLeft); break;
    case kPhaseClosed:
        takeLatePays(status.payTable);
        endBet(status.secondsLeft);
        break;
    case kPhaseResult:
        // Read as signed, a train too long for the ring would pass for a short one.
        if (accept(status.kId, CarPlaying::isValid(drawn) && CarPlaying::fitsOnRing(status.resultKind, status.value))) {
            // The pays go first, because runResult computes the wins from payNo.
            takeLatePays(status.payTable);
            runResult(drawn, status.secondsLeft);
        } else {
            missResult(status.secondsLeft);
        }
        break;
    }
}

void GCDataMng::take(const ntf_benz_bmw_histories& past)
{
    std::vector<GCHis> entries;
    for (const BenzBmwHistoryItem& item : past.history) {
        // The ranges are checked before the values are narrowed to a byte, where 256 would become
        // 0. An item that fails is left out and the rest are kept.
        if (accept(past.kId, item.resultKind < CarPlaying::kResultKindCount && CarPlaying::isOnRing(item.position) &&
                                 CarPlaying::fitsOnRing(item.resultKind, item.value)))
            entries.push_back({item.resultKind, static_cast<uint8_t>(item.value), static_cast<uint8_t>(item.position)});
    }
    // This replaces the old history, so a notification with no valid item empties it.
    initHistory(entries);
}

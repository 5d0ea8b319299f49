/*
 * Keeps the state of one room's rounds in a singleton and moves it along as the room's
 * notifications arrive. A status opens betting, closes it or brings a result, by its phase.
 * Betting has to begin before a result runs, because the wins are worked out here from the pay
 * type stored then and from the bets still held. A valid result is also condensed into a history
 * entry and appended, while a history notification replaces the whole list.
 */
#include "GameNineLights/NLDataMng.h"

#include "Data/DataMng.h"
#include "Data/GameMng.h"

#include <algorithm>
#include <iostream>

// A lotus has no animal of its own, so the entry keeps the second cell and the kind that the
// special's index stands for. `at` throws on an index outside the tables, hence the need for a
// valid result.
NLHis NLHis::of(const NLPlaying::PlayResult& result)
{
    if (NLPlaying::Kind.at(result.pos) == NLPlaying::kLotusKind)
        return {NLPlaying::Special.at(result.special), result.extra, static_cast<int>(result.pos2)};
    return {kNoSpecial, result.extra, static_cast<int>(result.pos)};
}

NLDataMng* NLDataMng::Get()
{
    static velk::RunSingleton<NLDataMng> instance;
    return instance.get();
}

void NLDataMng::init(int room)
{
    // `at` throws for an unknown room before `enterRoom` is called, so the current stay is left as
    // it was.
    enterRoom(room, DataMng::Get()->games().getNineLightsGame()->rooms.at(room));
    clearOutcome();
    allBets = {};
    state = kBetting;
}

void NLDataMng::beginBet(uint64_t type, int seconds)
{
    // Kept for `runResult`, which works out the wins with the same pay type as the pays shown
    // while betting.
    payType = type;
    std::copy_n(NLPlaying::Client::getPayTable(static_cast<unsigned>(payType)), pays.size(), pays.begin());
    clearOutcome();
    openBetting(seconds);
}

void NLDataMng::runResult(const NLPlaying::PlayResult& drawn, int seconds)
{
    openResult(seconds);
    result = drawn;
    // Both wins use the same drawn result and pay type and differ only in the bets.
    myWin = NLPlaying::Client::play(result, static_cast<uint8_t>(payType), myBets);
    allWin = NLPlaying::Client::play(result, static_cast<uint8_t>(payType), allBets);
    histories.push_back(NLHis::of(result));
}

void NLDataMng::clearOutcome()
{
    betOK = false;
    myWin = {};
    allWin = {};
}

namespace {

// Fills `pos`, `special`, `pos2` and `extra` by position, so the order must follow PlayResult's
// fields.
NLPlaying::PlayResult toResult(const NineGatesHistoryItem& item)
{
    return {item.cell, item.specialIndex, item.secondCell, item.extra};
}

} // namespace

void NLDataMng::take(const ntf_nine_gates_status& status)
{
    const NLPlaying::PlayResult drawn = toResult(status.result);
    switch (status.phase) {
    case kPhaseBetting: beginBet(status.payType, status.secondsLeft); break;
    case kPhaseClosed: endBet(status.secondsLeft); break;
    case kPhaseResult:
        std::cout << "run>> " << drawn.pos << ", " << drawn.special << ", " << drawn.pos2 << ", " << drawn.extra
                  << std::endl;
        if (accept(status.kId, NLPlaying::isValid(drawn)))
            runResult(drawn, status.secondsLeft);
        else
            missResult(status.secondsLeft);
        break;
    }
}

void NLDataMng::take(const ntf_nine_gates_histories& past)
{
    std::vector<NLHis> entries;
    for (const NineGatesHistoryItem& item : past.history) {
        // A bad entry drops only itself; the others keep their order.
        if (const NLPlaying::PlayResult result = toResult(item); accept(past.kId, NLPlaying::isValid(result)))
            entries.push_back(NLHis::of(result));
    }
    initHistory(entries);
}

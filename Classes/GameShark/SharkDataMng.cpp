/*
 * Keeps the state of a gold shark round and moves it along as the room's notifications arrive. A
 * status is sorted by its phase: betting picks the pay table, closing ends the bets, and a result
 * is checked before the win is worked out from it. Betting has to come before a result, since
 * runResult uses the pay type and multiplier that beginBet stored.
 */
#include "GameShark/SharkDataMng.h"

#include "Data/DataMng.h"
#include "Data/GameMng.h"
#include "velk/Log.h"

namespace {

/// A history code's low digit in this base is the species, its high digit the shark.
constexpr int kHistoryBase = 16;
constexpr int kSilverDigit = 1;

} // namespace

SharkDataMng* SharkDataMng::Get()
{
    static velk::RunSingleton<SharkDataMng> instance;
    return instance.get();
}

void SharkDataMng::init(int room)
{
    enterRoom(room, DataMng::Get()->games().getSharkGame()->rooms.at(room));
    myWin = {};
    betOK = false;
    state = kBetting;
}

void SharkDataMng::beginBet(uint64_t type, int jackpotTimes, int seconds)
{
    betOK = false;
    payType = type;
    jpTimes = jackpotTimes;
    // Only the low eight bits of the type count, so 256 would act as 0. runResult narrows it the
    // same way, which keeps the pays and the win in agreement.
    pays = SharkPlaying::Client::payTable(static_cast<uint8_t>(payType));
    openBetting(seconds);
}

void SharkDataMng::runResult(SharkPlaying::PlayResult drawn, int seconds)
{
    openResult(seconds);
    result = drawn;
    // The win is worked out here from myBets, so the bets must be final by now; roundWin then
    // reports its total.
    myWin = SharkPlaying::Client::play(result, myBets, static_cast<uint8_t>(payType), static_cast<uint8_t>(jpTimes));
    if (myWin.hasShark)
        histories.push_back(myWin.sharkSpecies);
    histories.push_back(myWin.animalSpecies);
}

void SharkDataMng::initHistory(const std::vector<uint8_t>& codes)
{
    histories.clear();
    for (const uint8_t code : codes) {
        // Code 21 is 16 + 5: a silver shark, then species 5. Code 5 has a high digit of 0 and adds
        // the species alone.
        if (const int shark = code / kHistoryBase)
            histories.push_back(shark == kSilverDigit ? SharkPlaying::kSilverShark : SharkPlaying::kGoldenShark);
        histories.push_back(code % kHistoryBase);
    }
}

bool SharkDataMng::isHistoryCode(uint8_t code)
{
    // Only the low digit is tested; initHistory reads a high digit of 1 as silver and other
    // nonzero ones as golden.
    return code % kHistoryBase < SharkPlaying::kSpeciesCount;
}

void SharkDataMng::onBetAccepted(int area) const
{
    velk::Log::Verbose(velk::kTraceTag, "BET#%s", SharkPlaying::Names.at(area));
}

void SharkDataMng::take(const ntf_gold_shark_status& status)
{
    using velk::kTraceTag;
    using velk::Log;

    const SharkPlaying::PlayResult drawn{status.firstPosition, status.secondPosition};
    const int seconds = status.secondsLeft;
    switch (status.phase) {
    case kPhaseBetting:
        beginBet(status.payType, status.jackpotMultiplier, seconds);
        Log::Verbose(kTraceTag, "EMSGID_GOLD_SHARK_STATUS_NTF Bet:%d p:%d-%d", seconds, status.payType,
                     status.jackpotMultiplier);
        break;
    case kPhaseClosed:
        endBet(seconds);
        Log::Verbose(kTraceTag, "EMSGID_GOLD_SHARK_STATUS_NTF Wait:%d", seconds);
        break;
    case kPhaseResult:
        if (accept(status.kId, SharkPlaying::isValid(drawn))) {
            runResult(drawn, seconds);
        } else {
            // The ring shows no run for it, and the panel no win.
            result = drawn;
            // Without this the last round's win would remain for roundWin to report.
            myWin = {};
            missResult(seconds);
        }
        Log::Verbose(kTraceTag, "EMSGID_GOLD_SHARK_STATUS_NTF Result:%d r:%d %d", seconds,
                     static_cast<int8_t>(drawn.endLamp), static_cast<int8_t>(drawn.sharkLamp));
        break;
    }
}

void SharkDataMng::take(const ntf_gold_shark_histories& past)
{
    std::vector<uint8_t> codes;
    for (const uint8_t code : past.history) {
        // A refused code is left out by itself, and the others keep their order.
        if (accept(past.kId, isHistoryCode(code)))
            codes.push_back(code);
    }
    initHistory(codes);
}

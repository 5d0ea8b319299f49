#include "GameNineLights/NLDataMng.h"

#include "Data/DataMng.h"
#include "Data/GameMng.h"

#include <algorithm>

NLHis NLHis::of(const NLPlaying::PlayResult& result)
{
    if (NLPlaying::Kind.at(result.pos) == NLPlaying::kLotusKind)
        return {NLPlaying::Special.at(result.special), result.extra, static_cast<int>(result.pos2)};
    return {kNoSpecial, result.extra, static_cast<int>(result.pos)};
}

NLDataMng* NLDataMng::Get()
{
    static NLDataMng instance;
    return &instance;
}

void NLDataMng::init(int room)
{
    enterRoom(room, DataMng::Get()->games().getNineLightsGame()->rooms.at(room));
    clearOutcome();
    allBets = {};
    state = kBetting;
}

void NLDataMng::beginBet(uint64_t type, int seconds)
{
    payType = type;
    std::copy_n(NLPlaying::Client::getPayTable(static_cast<unsigned>(payType)), pays.size(), pays.begin());
    clearOutcome();
    openBetting(seconds);
}

void NLDataMng::runResult(const NLPlaying::PlayResult& drawn, int seconds)
{
    openResult(seconds);
    result = drawn;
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

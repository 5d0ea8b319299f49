#include "GameCars/GCDataMng.h"

#include "Data/DataMng.h"
#include "Data/GameMng.h"

GCDataMng* GCDataMng::Get()
{
    static GCDataMng instance;
    return &instance;
}

void GCDataMng::init(int room)
{
    enterRoom(room, DataMng::Get()->games().getCarsGame()->rooms.at(room));
    clearOutcome();
    allBets = {};
    state = kBetting;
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
    history.push_back({.kind = static_cast<uint8_t>(result.kind),
                       .value = static_cast<uint8_t>(result.value),
                       .position = static_cast<uint8_t>(result.positions.empty() ? 0 : result.positions.front())});
}

void GCDataMng::clearOutcome()
{
    betOK = false;
    myWins = {};
    allWins = {};
}

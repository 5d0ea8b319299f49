/*
 * Keeps one shared SHDataMng, which takes its room setup from DataMng and values bonus rounds from
 * the stored spin result.
 */
#include "GameSlots/SHDataMng.h"

#include "Data/DataMng.h"
#include "Data/GameMng.h"

SHDataMng* SHDataMng::Get()
{
    static velk::RunSingleton<SHDataMng> instance;
    return instance.get();
}

void SHDataMng::initGame(int room)
{
    enterRoom(room, *DataMng::Get()->games().getShuihuGame());
}

void SHDataMng::updateBonus(const std::vector<uint32_t>& words)
{
    bonus = SHPlaying::Client::playBonus(currentBet(), result.bonusCount, words);
}

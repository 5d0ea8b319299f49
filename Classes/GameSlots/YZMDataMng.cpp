/*
 * Keeps the room's state and values the bonus from the last spin's bonus count, so a spin must be
 * stored in the room's own result before updateBonus runs.
 */
#include "GameSlots/YZMDataMng.h"

#include "Data/DataMng.h"
#include "Data/GameMng.h"

YZMDataMng* YZMDataMng::Get()
{
    static velk::RunSingleton<YZMDataMng> instance;
    return instance.get();
}

void YZMDataMng::initGame(int room)
{
    enterRoom(room, *DataMng::Get()->games().getYZMGame());
}

void YZMDataMng::updateBonus(const std::vector<uint32_t>& words)
{
    const YZMPlaying::WinResult& spin = hasSquareBoard() ? result3.result : result5.result;
    bonus = YZMPlaying::Client::playBonus(currentBet(), spin.bonusCount, words);
}

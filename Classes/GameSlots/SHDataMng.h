/// The player's stay in a room of the water-margin slot.
#pragma once

#include "GameSlots/SlotData.h"
#include "Rules/SHPlaying.h"
#include "velk/PerRun.h"

class SHDataMng final : public SlotData {
public:
    using SHUser = User;

    static SHDataMng* Get();

    /// Takes the room's bets and jackpots. The players, the last spin and the collection stay.
    void initGame(int room);
    /// Values the bonus rounds of the spin in `result`.
    void updateBonus(const std::vector<uint32_t>& words);

    SHPlaying::Board board;
    SHPlaying::WinResult result;

    /// How often the player has had each kind of full board.
    std::vector<int> fullWinCounts;
    /// Not 0 once every collection has been opened.
    int allDragonsOpened = 0;

private:
    friend class velk::RunSingleton<SHDataMng>;
    SHDataMng() = default;
};

/// The player's stay in a room of the three-board slot.
#pragma once

#include "GameSlots/SlotData.h"
#include "Rules/YZMPlaying.h"
#include "velk/PerRun.h"

class YZMDataMng final : public SlotData {
public:
    using YZMUser = User;

    static YZMDataMng* Get();

    /// Takes the room's bets and jackpots. The players, the last spins and the collection stay.
    void initGame(int room);
    /// Rooms alternate between the 3 x 3 board and the 3 x 5 board.
    bool hasSquareBoard() const { return roomIndex % 2 == 0; }
    /// Values the bonus rounds of the last spin on this room's board.
    void updateBonus(const std::vector<uint32_t>& words);

    Slot::Shown<YZMPlaying::Board> result5;
    Slot::Shown<YZMPlaying::Board33> result3;

    /// How often the player has had each kind of full board, and the value that the server sends ahead of them.
    std::vector<int> sameWinCounts;
    int sameWinHead = 0;

private:
    friend class velk::RunSingleton<YZMDataMng>;
    YZMDataMng() = default;
};

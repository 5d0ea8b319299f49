/// The player's stay in a room of the gold shark: the round's pays, its result and the species that lit before.
#pragma once

#include "GameRound/BetBook.h"
#include "Protocol/SharkMessages.h"
#include "Rules/SharkPlaying.h"
#include "velk/PerRun.h"

using SharkUser = RoundUser;

class SharkDataMng final : public BetBook {
public:
    static SharkDataMng* Get();

    /// Keeps the deadline, all players' bets, the pays, the result and the history until the room's notifications
    /// replace them.
    void init(int room);

    void beginBet(uint64_t type, int jackpotTimes, int seconds);
    void runResult(SharkPlaying::PlayResult drawn, int seconds);
    /// One byte a round: the species, plus 16 after a silver shark or 32 after a golden one.
    void initHistory(const std::vector<uint8_t>& codes);
    static bool isHistoryCode(uint8_t code);

    /// The room's notifications. A value out of range is logged and goes no further; a result that is out of range
    /// still ends betting, as a round without confirmed bets.
    void take(const ntf_gold_shark_status& status);
    void take(const ntf_gold_shark_histories& past);

    uint64_t payType = 0;
    int jpTimes = 0;
    SharkPlaying::PayTable pays;
    SharkPlaying::PlayResult result;
    SharkPlaying::WinInfo myWin;
    /// Species, oldest first. A round in which a shark lit has two: the shark, then the animal.
    std::deque<int> histories;

private:
    friend class velk::RunSingleton<SharkDataMng>;
    SharkDataMng() = default;

    int64_t roundWin() const override { return myWin.totalWin; }
    void onBetAccepted(int area) const override;
};

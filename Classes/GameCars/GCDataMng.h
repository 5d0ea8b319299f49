/// The player's stay in a room of the car game: the round's pays, its result and the results before it.
#pragma once

#include "GameRound/BetBook.h"
#include "Protocol/CarMessages.h"
#include "Rules/CarPlaying.h"
#include "velk/PerRun.h"

using GCUser = RoundUser;

/// A past result.
struct GCHis {
    uint8_t kind = 0;
    uint8_t value = 0;
    /// The result's first; 0 when it has none.
    uint8_t position = 0;

    bool operator==(const GCHis&) const = default;
};

class GCDataMng final : public BetBook {
public:
    static GCDataMng* Get();

    /// Keeps the deadline, the pays, the result and the history until the room's notifications replace them.
    void init(int room);

    void beginBet(uint64_t payTableNo, int seconds);
    void takePays(uint64_t payTableNo);
    /// Every status names the round's pays: a player who comes in after betting has opened takes them from the first.
    void takeLatePays(uint64_t payTableNo);
    void runResult(const CarPlaying::Result& drawn, int seconds);
    void initHistory(const std::vector<GCHis>& entries) { history.assign(entries.begin(), entries.end()); }

    /// The room's notifications. A value out of range is logged and goes no further; a result that is out of range
    /// still ends betting, as a round without confirmed bets.
    void take(const ntf_benz_bmw_status& status);
    void take(const ntf_benz_bmw_histories& past);

    uint64_t payNo = 0;
    Rules::AreaPays payTable{};
    CarPlaying::Result result;
    CarPlaying::WinInfo myWins{};
    CarPlaying::WinInfo allWins{};
    /// Oldest first.
    std::deque<GCHis> history;

private:
    friend class velk::RunSingleton<GCDataMng>;
    GCDataMng() = default;

    bool mPaysKnown = false;

    int64_t roundWin() const override { return Rules::sum32(myWins); }
    void clearOutcome();
};

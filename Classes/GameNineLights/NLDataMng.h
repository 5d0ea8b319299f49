/// The player's stay in a room of nine lights: the round's pays, its result and the results before it.
#pragma once

#include "GameRound/BetBook.h"
#include "Protocol/NineLightsMessages.h"
#include "Rules/NLPlaying.h"
#include "velk/PerRun.h"

using NLUser = RoundUser;

/// A past result.
struct NLHis {
    static constexpr int kNoSpecial = -1;

    /// The result must be valid.
    static NLHis of(const NLPlaying::PlayResult& result);

    /// The result type of a round that stopped on a lotus.
    int kind = kNoSpecial;
    uint32_t extra = 0;
    /// Where the light stopped; after a lotus, the second cell.
    int cell = 0;

    bool operator==(const NLHis&) const = default;
};

class NLDataMng final : public BetBook {
public:
    static NLDataMng* Get();

    /// Keeps the deadline, the pays, the result and the history until the room's notifications replace them.
    void init(int room);

    void beginBet(uint64_t type, int seconds);
    void runResult(const NLPlaying::PlayResult& drawn, int seconds);
    void initHistory(const std::vector<NLHis>& entries) { histories.assign(entries.begin(), entries.end()); }

    /// The room's notifications. A value out of range is logged and goes no further; a result that is out of range
    /// still ends betting, as a round without confirmed bets.
    void take(const ntf_nine_gates_status& status);
    void take(const ntf_nine_gates_histories& past);

    uint64_t payType = 0;
    Rules::AreaPays pays{};
    NLPlaying::PlayResult result;
    NLPlaying::WinInfo myWin;
    NLPlaying::WinInfo allWin;
    /// Oldest first.
    std::deque<NLHis> histories;

private:
    friend class velk::RunSingleton<NLDataMng>;
    NLDataMng() = default;

    int64_t roundWin() const override { return Rules::plus(myWin.jackpot, Rules::sum32(myWin.areas)); }
    void clearOutcome();
};

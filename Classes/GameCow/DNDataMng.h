/// The player's stay in a room of the cow game: the bets on the four hands, the deal and the rounds before it.
#pragma once

#include "GameRound/RoundData.h"
#include "Protocol/CowMessages.h"
#include "Rules/NNPLaying.h"
#include "velk/PerRun.h"

using DNUserData = RoundUser;
/// One round: the four areas' multipliers as signed bytes, area 0 in the lowest.
using DNDataHis = int32_t;

class DNDataMng final : public RoundData {
public:
    enum State : int { kNoStatus = 0, kBetting = 1, kClosed = 2, kResult = 3 };
    /// A refused bet changes nothing.
    enum BetCode : int { kPlaced = 0, kAreaFull = 1, kNotEnoughScore = 2 };

    static DNDataMng* Get();

    /// Keeps the phase, the result and the history. Throws std::out_of_range for a room that is not in the list.
    void initGame(int room);

    /// Adds the selected chip, as far as the area's limit allows. The caller checks the phase.
    BetCode doBetAt(int area);

    /// Seconds to the phase's deadline; -1 once it has passed.
    int getRestTime() const;
    RoundPhase phase() const override;
    int64_t roundStake() const override;
    void setRestTime(int seconds) { startPhase(seconds); }

    void stateToBeginBet(int seconds);
    void stateToWait(int seconds);
    /// Values the bets as they stand, confirmed or not. Throws std::out_of_range for a deal that is not valid.
    void setResult(NNPLaying::Cards deal);
    void stateToResult(int seconds);
    /// A result phase without a deal that can be shown: the round passes as one whose bets the server never
    /// confirmed, so that nothing is valued, paid or remembered.
    void missResult(int seconds);
    /// Appends a round for every four multipliers.
    void initHistory(const std::vector<int8_t>& multipliers);

    /// The room's notifications. A value out of range is logged and goes no further; a result with no valid deal,
    /// or none at all, still ends betting.
    void take(const ntf_cow_game_status& status);
    void take(const ntf_cow_game_histories& past);

    void setJP(uint32_t uid, int64_t pool, int64_t drop);
    void getJP(uint32_t& uid, int64_t& pool, int64_t& drop) const;

    State state = kNoStatus;
    NNPLaying::Bet allBets{};
    NNPLaying::Bet myBets{};
    /// The player's bets as they stood when betting closed.
    NNPLaying::Bet waitBets{};
    NNPLaying::Cards cards;
    /// The last result brought a deal, which `cards` and `res` hold.
    bool hasDeal = false;
    NNPLaying::Res res;
    NNPLaying::WinInfo myWin;
    NNPLaying::WinInfo allWin;
    /// Oldest first.
    std::deque<DNDataHis> histories;
    /// Knows the room's fee.
    NNPLaying::Server server;

    /// The last drop of the jackpot: who won, what the pool held before, and how much fell.
    uint32_t jpUid = 0;
    int64_t jpPool = 0;
    int64_t jpDrop = 0;

private:
    friend class velk::RunSingleton<DNDataMng>;
    DNDataMng() : RoundData(Compare::Signed) {}

    void enter(State next, int seconds);
};

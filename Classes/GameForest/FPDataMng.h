/// The player's stay in a room of the forest party: the round's lamps and pays, its result and the results before it.
#pragma once

#include "GameRound/BetBook.h"
#include "Protocol/ForestMessages.h"
#include "Rules/FPPlaying.h"
#include "velk/PerRun.h"

using ForestUser = RoundUser;

class FPDataMng final : public BetBook {
public:
    static FPDataMng* Get();

    /// Keeps the phase, all players' bets, the result and the history until the room's notifications replace them.
    void init(int room);

    State getState() const { return state; }
    bool _canBet() const { return isBettingOpen(); }
    int64_t getCurrentBet() const { return getCurrentBetOnce(); }
    /// True when that selects the last chip.
    bool switchBet();
    BetCode doBet_(int area) { return betAt_(area); }
    BetCode doBetAgain_() { return betAgain_(); }
    bool doClearBet() { return clearMyBets(); }

    void stateToBeginBet(int seconds);
    /// Throws std::out_of_range for a pay type that does not exist.
    void beginGame(uint32_t colorSeed, uint32_t payType);
    void stateToWait(int seconds);
    void stateToResult(int seconds) { openResult(seconds); }
    /// Evaluates the round only if its beginning was seen and the player's final bets were confirmed.
    void endGame(uint32_t resultWord);
    void initHistories(const std::vector<uint8_t>& codes) { histories.assign(codes.begin(), codes.end()); }

    /// The room's notifications. A value out of range is logged and goes no further; a result that is out of range
    /// still ends betting, as a round without confirmed bets.
    void take(const ntf_forest_party_status& status);
    void take(const ntf_forest_party_histories& past);

    /// One for each lamp, and one pay for each area, also before the first round.
    std::vector<int> colors;
    Rules::AreaPays pays;
    /// The colours and pays are this round's, and its result is still to come.
    bool roundBegun = false;
    /// This round's result phase evaluated it against its own lamps, pays and confirmed bets: `result` and the newest
    /// history code are its own. Only such a round is shown.
    bool evaluated = false;
    FPPlaying::Result result;
    FPPlaying::WinInfo myWin{};
    FPPlaying::WinInfo allWin{};
    /// History codes, oldest first.
    std::deque<uint8_t> histories;

private:
    friend class velk::RunSingleton<FPDataMng>;
    FPDataMng();

    int64_t roundWin() const override { return Rules::sum32(myWin); }
};

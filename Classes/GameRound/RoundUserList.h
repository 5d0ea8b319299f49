/// A wheel's list of the other players in the room, in the order of the game's roster, with what each staked and won.
///
/// Through a round: while betting, last round's wins in grey; at the result, sorted by bet with the bets shown; once
/// the result shows, sorted by win with medals, and after a while the scores settled and the wins greyed.
#pragma once

#include "GameRound/Roster.h"
#include "GameRound/RoundUserListStatus.h"
#include "GameRound/RoundUserRow.h"
#include "Part/UserList.h"

class RoundData;

class RoundUserList : public UserList {
public:
    enum Mode : int {
        kLastWins = 0,
        /// Sorted by bet, the amounts hidden for a moment.
        kBetsPending = 1,
        kBets = 2,
        kWins = 3,
        kWinsSettled = 4,
    };
    static constexpr float kBetsDelay = 1;
    static constexpr float kSettleDelay = 5;

    explicit RoundUserList(RoundData& room);

    void initList();
    /// One row for each player of the roster, in its order; only those near the window are made.
    void updateBetList(int mode);
    /// The rows again for the roster as it stands, in the look that they have.
    void refreshRows() { updateBetList(mMode); }
    void updateOnlineAndBetAll(unsigned long total) { mStatusNode->updateStatisticInfo(total); }
    void updateBet();
    void updateWin();
    /// Scores without the round's variation, and no medals.
    void updateScore() override;

    RoundUserListStatus* statusNode() const { return mStatusNode; }

protected:
    /// The status line, added at the list's origin.
    void setStatusNode(RoundUserListStatus* status);
    /// Every fill scrolls back to the first row.
    void setViewsFromTop(bool on) { mViewsFromTop = on; }
    /// A game may have a row class of its own.
    virtual RoundUserRow* newRow() const { return new RoundUserRow; }

private:
    void updateOwnScore();
    void openProfile(int row) const;
    void fillRow(RoundUserRow& row, const RoundUser& user, int mode) const;

    RoundData& mRoom;
    RoundUserListStatus* mStatusNode = nullptr;
    /// What a row made now shows.
    int mMode = kLastWins;
    bool mViewsFromTop = false;
};

/// The main layer of a betting wheel: the round's cycle around a bet panel, entering in any phase, and the round's
/// prize and big win.
///
/// The layer polls the game's model each second and moves on when the model's phase has: while betting it sends the
/// bets and lets coins fly onto the panel, while betting is closed it counts the last seconds down, and at the result
/// it lets the game show a round with confirmed bets, then the panel pays it out. A game says in a `Cycle` where its
/// round differs, builds its screen, and sets `mPanel`, `mUserList`, `mCrateButton` and `mStoreButton` as it has them.
#pragma once

#include "GameRound/RoundMainLayer.h"

#include <functional>

class BetBook;
class BigWinLayer;
class CoinShower;
class RoundPanel;

class WheelMainLayer : public RoundMainLayer {
public:
    /// What a game's round does its own way.
    struct Cycle {
        /// Sends the player's bets: while betting, and once more, final, when betting has closed.
        std::function<void(bool final)> sendBets;
        /// Above 0, the bets go whenever the seconds left of betting are a multiple of it; else in the second after
        /// they changed.
        int syncEverySeconds = 0;
        /// Betting also closes on the layer's own clock, when no second is left, before the status says so.
        bool closesOnTheClock = false;
        /// Each second of betting while the panel is up, coins fly onto the areas from the list of players: this many
        /// streams at least, and more in a fuller room. A game whose panel has the only such flights goes without.
        bool coinsFromTheList = true;
        int fewestCoinStreams = 1;
        /// The bet panel stands on the stage, and moves with it to the middle of a wide screen, the places where those
        /// coins land too.
        bool panelOnStage = false;
        /// Seconds into the result phase at which the game's show of a round with confirmed bets begins.
        float showDelay = 0;
        /// The show runs also for a round whose bets the server never confirmed, which then pays the player nothing.
        bool showsUnconfirmedBets = false;
        /// Ticks each second while betting is closed; without it, the last three seconds count down aloud.
        const char* closedTickSound = nullptr;
        /// Sounds as the last second of betting begins.
        const char* lastBetSecondSound = nullptr;
        /// Sounds mark the start of the result and of the next round.
        bool announcesPhases = true;
        /// The list of players shows the round's wins this long after the panel has lit its areas, and longer by the
        /// second figure when the player has won, while his win counts up.
        float winsAfterLighting = 1;
        float winsAfterOwnWin = 0;
    };

    /// Where the coins from the list land while bets are taken: one of twelve places along this row.
    static constexpr float kCoinRowX = 394.5f;
    static constexpr float kCoinRowStep = 80;
    static constexpr float kCoinRowY = 529;
    /// Where the chat button rests: right of the list of players, whose rows it would cover at the lobby's place, and
    /// at the list's side on a wide screen too. That is above the stacks of a panel that is up, and over the gap
    /// between the first two lamps of the top row of a board that stays in view.
    static constexpr engine::Vec2 kChatPlace{444.5f, 700};
    /// With the panel down, its list goes with it: the button rests over the stage's top left corner, which the car
    /// and nine-lights boards keep for it beside their store.
    static constexpr engine::Vec2 kChatOverStage{268, 600.5f};
    /// Places in the list after the win sort that earn a prize.
    static constexpr size_t kPrizePlaces = 6;
    static constexpr float kPrizeDelay = 1.5f;
    static constexpr float kBigWinDelay = 3.2f;
    static constexpr float kBigWinAfterPrize = 5.2f;
    /// Enough for a notice to be read before it floats away.
    static constexpr float kShortestNotice = 1;

    /// The panel's own score too, and the bets go again.
    void onSelfScoreChange() override;

protected:
    /// A player whose score is above the limit has outgrown the room.
    WheelMainLayer(BetBook& book, int64_t scoreLimit, const Cycle& cycle);

    /// The phases of a round; the layer enters each in turn. A game begins a betting phase in its own way, with
    /// `openBetting`.
    virtual void mainStateOfBet() = 0;
    virtual void mainStateOfWait();
    virtual void mainStateOfResutl();
    /// The game's show of the round's result, which ends in `presentResult`.
    virtual void runResult() = 0;
    /// Slides the bet panel in or out.
    virtual void showBetLayer(bool show);
    /// For a game whose panel covers its stage: slides the panel, and once it has slid, draws only what shows, the
    /// backdrop standing in for the stage under a panel that is up.
    void slidePanelOver(bool show, engine::Node* stage, engine::Node* backdrop);
    void showStage(bool shown, engine::Node* stage, engine::Node* backdrop);

    /// Enters the phase that the round is in. A player who comes in after betting has closed waits for the next round.
    void onEnterFinished() override;

    /// At the start of a betting phase: the panel opens for bets, and the layer sends them and watches for the end of
    /// betting. False when the player is on the way back to the lobby instead.
    bool openBetting();
    /// The game's show has ended: the panel shows the result area by area and pays it out, and then the list of
    /// players, the prize and the big win follow.
    void presentResult();

    /// The big win goes over the game layer; a game may open it as a dialog instead.
    virtual void presentBigWin(BigWinLayer* show);

    RoundPanel* mPanel = nullptr;
    /// The corner buttons stand on the stage, under the panel when it is up, and go with the stage.
    bool mCornersOnStage = false;

private:
    /// At the start of a result phase: counts a round without bets, and returns false for the round that a late
    /// player only watches, who then sees a notice while it lasts.
    bool takesPartInResult();
    void restChatButton(bool overStage);
    /// The prize of a player among the room's best winners, then the big win, if the round earned one.
    void showWinPrizeAndBigWin(int64_t win);

    void onBetTick();
    void onWaitTick();
    void onResultTick();
    bool bettingHasClosed() const;
    bool betsAreDue();

    BetBook& mBook;
    const Cycle& mCycle;
    CoinShower* mCoinRow = nullptr;
    int mLastCountdown = -1;
    bool mBetsChanged = false;
};

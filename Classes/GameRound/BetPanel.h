/// The bet panel that the car, forest-party and nine-lights wheels share: twelve areas with a stack of all players'
/// bets above each, the player's score and win, the chip switch, bet again, clear and auto, a countdown and the
/// history. It slides up over the wheel for betting and for the result, and shows the payout area by area.
///
/// A game gives the panel its pictures, places and pieces in a `Layout`, and says which areas a result lights. The main
/// layer drives it by the round's verbs; the steps inside them, and what the panel shows, are its own.
#pragma once

#include "GameRound/AreaButton.h"
#include "GameRound/BetControls.h"
#include "GameRound/BetPanelBG.h"
#include "GameRound/ChipSwitch.h"
#include "GameRound/CoinShower.h"
#include "GameRound/GSBetedInfoNode.h"
#include "GameRound/RoundCountdown.h"
#include "GameRound/RoundHistory.h"
#include "GameRound/RoundPanel.h"
#include "engine/Shapes.h"

#include <source_location>
#include <span>

class BetBook;
class GlowNumber;

class BetPanel : public RoundPanel {
public:
    using Places = CoinShower::Places;

    /// The player's score and win, and the buttons beside them, where the game's board has room for them.
    struct Corner {
        velk::engine2d_helper::SpriteInfo scoreFrame{"image_game_forest_bet_score_BG.png", {358, 391}, {0, 0.5f}};
        /// A frame without an image is left out.
        velk::engine2d_helper::SpriteInfo winFrame{"image_game_forest_bet_win_BG.png", {616, 391}, {0, 0.5f}};
        velk::engine2d_helper::LabelAtlasInfo score{"image_num_num_11.png", '0', 10, {419, 390}, {0, 0.5f}};
        velk::engine2d_helper::LabelAtlasInfo win{"image_num_num_11.png", '0', 10, {678, 390}, {0, 0.5f}};
        velk::engine2d_helper::ButtonInfo3 again{"image_game_forest_bet_bt_again.png", 3, {925, 389}};
        velk::engine2d_helper::ButtonInfo3 clear{"image_game_forest_bet_bt_clear.png", 3, {1007, 389}};
        velk::engine2d_helper::ButtonInfo3 autoOff{"image_game_forest_bet_bt_auto.png", 3, {1089, 389}};
        velk::engine2d_helper::ButtonInfo3 autoOn{"image_game_forest_bet_bt_cancelAuto.png", 3, {1089, 389}};
        engine::Vec2 switchAt{1205, 385};
        /// The dark cover over the areas while betting is closed.
        engine::Rect cover{332, 0, 1002, 422};
    };

    struct Layout {
        velk::engine2d_helper::SpriteInfo names;
        /// The stacks stand on a row of places; `stackPlaceOfArea` says which is an area's.
        std::array<engine::Vec2, Rules::kAreaCount> stackPlaces;
        std::array<int, Rules::kAreaCount> stackPlaceOfArea;
        /// The highest stack of bets, and the amount below which none is that high; the highest stack of wins. The
        /// amount over the highest stack stays under the band along the top of the screen where the countdown and a
        /// room's corner buttons stand.
        int betChips = 11;
        int64_t betFloor = 50;
        int winChips = 11;
        /// Area i's button lies at z firstButtonZ + i x buttonZStep.
        int firstButtonZ = 13;
        int buttonZStep = -1;
        int coinZ = 22;
        std::function<BetPanelBG*()> makeBackground;
        std::function<AreaButton*(int area, std::function<void()> onBet)> makeButton;
        std::function<ChipSwitch*()> makeSwitch;
        std::function<RoundCountdown*()> makeCountdown;
        std::function<RoundHistory*()> makeHistory;
        /// The dark cover over the areas, and whether it starts shown.
        int coverZ = 20;
        bool coverShownAtStart = false;
        /// A touch above the areas between these slides the panel away.
        float stripLeft = 360;
        float stripRight = 1234;
        /// Bet again starts enabled when last round had bets; else when this one has.
        bool againFromLastBets = false;
        /// The automatic bet again places last round's bets this long after betting opens; at once for 0.
        float autoBetAfter = 0;
        int risingZ = 23;
        /// Where an area's win rises, from the area.
        engine::Vec2 risingOffset{119, 0};
        /// The stacks of wins share `winChips` by the sum of all wins; else the largest win has them all.
        bool winsShareTheirSum = false;
        /// Flights from the list of players each second, at the least.
        int fewestListFlights = 1;
        /// Each step of the payout writes its place in the source to the trace.
        bool tracesPayout = false;
        Corner corner;
    };

    /// What the stacks show, and the amount of a full stack.
    struct StackShare {
        Rules::AreaAmounts amounts{};
        int64_t top = 0;
    };

    /// The areas that a result lights, and the seconds between two of them.
    struct Lighting {
        Rules::AreaSet areas;
        float step = 1;
    };

    /// `hide` slides the panel away, and may be empty; the panel calls it from its top strip.
    BetPanel(const Layout& layout, BetBook& book, std::function<void()> hide);

    // A round, in the order that the main layer plays it.

    /// For a game whose round opens with a show of its own before betting: the areas go back to their betting look with
    /// the round's pays, and the stacks, the win and the dark cover are cleared.
    void prepareRound();
    /// Betting opens: the areas show the round's pays and then the player's bets, the countdown runs, bet again and
    /// the automatic bet again follow last round's bets, the stacks stand for the bets so far, and coins fly in from
    /// the list of players.
    void openBetting() override;
    /// A second of betting: the stacks count up to all players' bets with the player's own, which the server may not
    /// have yet. Returns their sum.
    int64_t countBets() override;
    /// Betting has closed: the coins from the list stop, and so does the stacks' glitter.
    void closeBetting() override;
    /// The result phase begins: the areas show the bets that stand, and the stacks the totals that the server sent.
    /// Returns their sum.
    int64_t openResult() override;
    /// Lights the winning areas one by one, counts the player's win in and pays the round out over the table; returns
    /// how long the lighting takes, or 0 outside the result.
    float stateOfResult() override;

    /// The dark cover over the areas, for a game that shows it while betting is closed.
    void showGrey(bool on) { mGrey->setVisible(on); }
    /// The countdown goes, and clear and bet again wait for the next round: for a game that closes the panel as the
    /// result phase begins, whether or not it shows the round.
    void closeForResult();

    void setShowUp(bool shown) override;
    bool isShownUp() const override { return mShown; }
    void updateMyScore() override;
    /// By area.
    std::span<GSBetedInfoNode* const> stacks() const { return mStacks; }
    /// The round's pays on the areas, each area back to its betting look; the areas blink, and `then` follows when
    /// they are done. For a game that shows its pays before betting opens.
    void updatePayTable(std::function<void()> then);

protected:
    virtual Lighting resultLighting() const = 0;
    virtual const Rules::AreaAmounts& myWins() const = 0;
    virtual const Rules::AreaAmounts& allWins() const = 0;
    /// All players' bets, and with `withMine` the player's own that the server may not have yet, against the floor.
    virtual StackShare stackShare(bool withMine) const;
    /// The win that the panel counts up and settles.
    virtual int64_t myTotalWin() const;
    /// Before the areas light: a game whose result changes the pays writes them here.
    virtual void beforeResultShow() {}

    Places stackPositions() const;

    RoundHistory* history() const { return mHistory; }
    AreaButton* areaButton(int area) const { return mButtons.at(size_t(area)); }
    GlowNumber* winNumber() const { return mWinNum; }
    BetPanelBG* background() const { return mBetBG; }

private:
    void buildBoard();
    void buildAreas();
    void buildButtons();
    void buildStacks();
    void buildTouch();
    void buildGuide();

    void glowWin(int64_t win, int64_t stake);
    void glowScore(int64_t win, int64_t stake);

    // The steps of a round.
    void stateOfBet();
    /// The stacks from all players' bets; with `withMine` the player's own are counted before the server has them.
    int64_t onTotalBetChange(bool withMine, bool countUp);
    void normalAllBet();
    void updateAllBet();
    void updatePayTable();
    void enableBettedNodeEffect(bool on);
    void flyCoinFromUserList(bool on) { mCoins->flyFromList(on); }
    void updateWinScore(long win);
    float _showBtnFrame();
    void updateTotalWin();
    void _payCoin();
    void _payCoinAt(engine::Vec2 point) { mCoins->gatherAt(point); }
    void trace(std::source_location where = std::source_location::current()) const;

    const Layout& mLayout;
    BetBook& mBook;
    std::function<void()> mHide;
    bool mShown = true;
    std::array<GSBetedInfoNode*, Rules::kAreaCount> mStacks{};
    std::array<AreaButton*, Rules::kAreaCount> mButtons{};
    ChipSwitch* mSwitch = nullptr;
    GlowNumber* mScoreNum = nullptr;
    GlowNumber* mWinNum = nullptr;
    RoundCountdown* mCountdown = nullptr;
    RoundHistory* mHistory = nullptr;
    engine::ColorLayer* mGrey = nullptr;
    BetPanelBG* mBetBG = nullptr;
    BetControls* mControls = nullptr;
    CoinShower* mCoins = nullptr;
};

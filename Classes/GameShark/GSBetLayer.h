/// The gold shark's bet panel: the birds and the beasts in a row, the two sharks and the two groups above them, a
/// stack over the species strip for each area, the coin panel with the score, the jackpot line and the win, the chip
/// switch, clear, bet again and the automatic bet again, the countdown, the history and the VIP badge.
///
/// After a result it lights the areas that won one by one and greys the others, counts the player's win in, and pays
/// the round out: the losing stacks' coins fly to the winners, whose coins spray down the list of players, and the
/// player's own go to the coin panel. A round in which a shark lit lights three areas, and the board blinks.
#pragma once

#include "GameRound/CoinShower.h"
#include "GameRound/RoundPanel.h"
#include "Rules/Wheel.h"
#include "engine/Shapes.h"

#include <array>
#include <functional>
#include <span>

class BetControls;
class GSBetBG;
class GSBetButton;
class GSBetedInfoNode;
class GSCoinPanel;
class GSCountdown;
class GSHistory;
class GSSwitchBetButton;
class VipAddition;

class GSBetLayer : public RoundPanel {
public:
    /// `hide` slides the panel away, from a touch on its top strip.
    explicit GSBetLayer(std::function<void()> hide);

    // The round, as the main layer plays it.
    void openBetting() override;
    int64_t countBets() override { return onTotalBetChange(true, true); }
    void closeBetting() override;
    int64_t openResult() override;
    float stateOfResult() override;
    void setShowUp(bool show) override;
    bool isShownUp() const override { return mShown; }
    void updateMyScore() override;
    /// By area.
    std::span<GSBetedInfoNode* const> stacks() const { return mStacks; }

    /// A betting phase begins: whatever the panel still had to show of the last round is dropped.
    void stateOfBet();
    /// Bets are closed: the cover goes over the areas.
    void stateOfWait();
    void showGrey(bool on);
    /// The round's pays, blinking on the areas.
    void updatePayTable();
    /// The player's bets on the areas.
    void updateLocalBets();
    /// Fills the stacks from all players' bets, with `withMine` no lower than the player's own; returns their sum.
    int64_t onTotalBetChange(bool withMine, bool animated);
    void enableBettedNodeEffect(bool on);
    void updateHistroy(int species);
    void onVipChanged();
    /// While betting, the jackpot line shows a new multiplier each second of the bet on the golden shark; once betting
    /// has closed, the round's own.
    void scheduleJp();
    /// What the jackpot line shows the win of: the bet on the golden shark, or without one ten of the room's largest
    /// chips.
    static int64_t jackpotBet();

    GSCoinPanel* coinPanel() const { return mCoinPanel; }
    GSHistory* history() const { return mHistory; }
    GSBetButton* betButton(int area) const { return mButtons.at(size_t(area)); }

protected:
    void onExitStarted() override;

private:
    /// What a result lit, and what it paid the player area by area.
    struct Outcome {
        Rules::AreaSet lit;
        Rules::AreaAmounts wins{};
        int animal = 0;
        /// All birds or all beasts, by the animal.
        int group = 0;
        int shark = -1;
        int64_t total = 0;
        int64_t stake = 0;
    };

    void buildBoard();
    void buildAreas();
    void buildCorner();
    void buildTouch();

    void onBetPlaced(int area);
    void updateJp();
    Outcome outcome() const;
    float _showBtnFrame(const Outcome& result);
    void glowWinLabel(const Outcome& result);
    void _payCoin(const Outcome& result);
    void pay(const Outcome& result);
    void stopPaySound();
    CoinShower::Places stackPositions() const;

    std::function<void()> mHide;
    bool mShown = true;
    GSBetBG* mBackground = nullptr;
    GSCoinPanel* mCoinPanel = nullptr;
    GSSwitchBetButton* mSwitch = nullptr;
    BetControls* mControls = nullptr;
    std::array<GSBetedInfoNode*, Rules::kAreaCount> mStacks{};
    std::array<GSBetButton*, Rules::kAreaCount> mButtons{};
    GSCountdown* mCountdown = nullptr;
    GSHistory* mHistory = nullptr;
    VipAddition* mVip = nullptr;
    engine::ColorLayer* mGrey = nullptr;
    CoinShower* mCoins = nullptr;
    int mPaySound = 0;
};

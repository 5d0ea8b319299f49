/// What the main layer of a wheel asks of its bet panel through a round. The wheels that share `BetPanel` have it
/// from there; a game whose panel is its own builds these verbs from the kit's parts.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <cstdint>

class RoundPanel : public velk::MyLayer {
public:
    /// Betting opens: the areas take bets and show the round's pays, and the stacks stand for the bets so far.
    virtual void openBetting() = 0;
    /// A second of betting: the stacks count up to all players' bets with the player's own, which the server may not
    /// have yet. Returns their sum.
    virtual int64_t countBets() = 0;
    /// Betting has closed.
    virtual void closeBetting() = 0;
    /// The result phase begins: the areas show the bets that stand, and the stacks the totals that the server sent.
    /// Returns their sum.
    virtual int64_t openResult() = 0;
    /// Shows the result area by area and pays it out; returns how long the lighting of the areas takes, or 0 outside
    /// the result.
    virtual float stateOfResult() = 0;

    virtual void setShowUp(bool shown) = 0;
    virtual bool isShownUp() const = 0;
    virtual void updateMyScore() = 0;
};

/// The gold shark's coin panel, left of the golden shark: the player's score, the jackpot that a bet on the golden
/// shark would win, and the round's win, one above the other.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class GlowNumber;

class GSCoinPanel : public velk::MyNode {
public:
    /// Starts on the score that the player sees.
    GSCoinPanel();

    /// With `glow` the number glows and the win sounds. The flag changes nothing.
    void setMyWin(uint64_t win, bool glow, bool flag);
    void setMyTotal(uint64_t total, bool glow);
    void setJackpot(uint64_t amount);
    /// Where won coins land, in the panel's parent.
    engine::Vec2 getWinPosition() const;

    GlowNumber* score() const { return mScore; }
    GlowNumber* jackpot() const { return mJackpot; }
    GlowNumber* win() const { return mWin; }

private:
    GlowNumber* mScore;
    GlowNumber* mJackpot;
    GlowNumber* mWin;
};

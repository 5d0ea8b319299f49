/// One of the cow table's four hands to bet on: the touch target, its light, what everyone and the player have bet on
/// it, and after the deal what it paid the player.
#pragma once

#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

#include <functional>

class DNNumber;

class DNBetArea : public velk::MyNode {
public:
    /// Stands at its place on the table; a touch calls `onTouch`.
    DNBetArea(int index, std::function<void()> onTouch);

    /// After the delay: the no-bet mark for a hand without the player's bet, else the multiplier and the win.
    void setWin(int multiplier, int64_t win, int64_t bet, float delay);
    /// The result of the last round goes.
    void hideResult();

    int index() const { return mIndex; }
    engine::Sprite* highlight() const { return mHighlight; }
    DNNumber* allBets() const { return mAllBets; }
    DNNumber* myBets() const { return mMyBets; }
    DNNumber* multiplier() const { return mMultiplier; }
    DNNumber* win() const { return mWin; }
    engine::Sprite* noBet() const { return mNoBet; }

private:
    void buildButton(int index, std::function<void()> onTouch);
    void buildNumbers();

    int mIndex;
    engine::Sprite* mHighlight = nullptr;
    DNNumber* mAllBets = nullptr;
    DNNumber* mMyBets = nullptr;
    DNNumber* mMultiplier = nullptr;
    DNNumber* mWin = nullptr;
    engine::Sprite* mNoBet = nullptr;
};

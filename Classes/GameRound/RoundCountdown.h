/// The seconds left in a round's phase, in big digits that read the game's model once a second. A wait of more than
/// 20 seconds blinks a mark instead, and the digits change colour while betting is closed.
#pragma once

#include "engine/Label.h"
#include "velk_engine2dx/BaseNodes.h"

class BetBook;

class RoundCountdown : public velk::MyNode {
public:
    /// Longer waits show the blinking mark.
    static constexpr int kLongestShown = 20;

    struct Marks {
        int longestShown = kLongestShown;
        /// Only a long result phase blinks; betting shows its seconds however many.
        bool onlyInResult = false;
    };

    RoundCountdown(const BetBook& book, engine::Vec2 position);
    RoundCountdown(const BetBook& book, engine::Vec2 position, Marks marks);

    /// Shows the number at once, in decimal.
    void setCount(int n);
    int count() const { return mCount; }
    engine::StripLabel* label() const { return mLabel; }

private:
    void tick();

    const BetBook& mBook;
    Marks mMarks;
    engine::StripLabel* mLabel;
    int mCount = 0;
    int mShownState = 0;
};

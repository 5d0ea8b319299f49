/// The seconds left in a round's phase, in big digits that read the game's model once a second. A wait of more than
/// 20 seconds blinks a mark instead, and the digits change colour while betting is closed. Before the room's first
/// status there is no phase to count, and the marks stand in for the digits.
#pragma once

#include "GameRound/RoundData.h"
#include "engine/Label.h"
#include "velk_engine2dx/BaseNodes.h"

class RoundData;

class RoundCountdown : public velk::MyNode {
public:
    /// Longer waits show the blinking mark.
    static constexpr int kLongestShown = 20;

    struct Marks {
        int longestShown = kLongestShown;
        /// Only a long result phase blinks; betting shows its seconds however many.
        bool onlyInResult = false;
        /// The first second of a result shows 0, not the seconds that the result has left.
        bool resultOpensAtZero = true;
    };

    RoundCountdown(const RoundData& round, engine::Vec2 position);
    RoundCountdown(const RoundData& round, engine::Vec2 position, Marks marks);

    /// Shows the number at once, in decimal.
    void setCount(int n);
    int count() const { return mCount; }
    engine::StripLabel* label() const { return mLabel; }

private:
    void tick();

    const RoundData& mRound;
    Marks mMarks;
    engine::StripLabel* mLabel;
    int mCount = 0;
    RoundPhase mShownPhase = RoundPhase::kBetting;
};

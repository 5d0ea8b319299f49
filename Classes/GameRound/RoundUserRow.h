/// A player's row in a wheel's room list: beside the score, what the player staked or won this round.
#pragma once

#include "Part/OtherUserNode.h"

class RoundUserRow : public OtherUserNode {
public:
    /// Where the games' rows differ.
    struct Look {
        float iconY = 21;
        /// A new amount bounces in.
        bool bounces = true;
    };

    RoundUserRow();
    explicit RoundUserRow(Look look);

    /// The bet or the win icon, and the amount with a bounce.
    void updateSideScore(bool isBet, long amount);
    void _updateBetInfo(bool isBet, long amount) { updateSideScore(isBet, amount); }
    void enableGrey(bool on);
    /// Shows or hides the icon and the amount together.
    void showFlag(bool on);

    engine::Sprite* sideIcon() const { return mSideIcon; }
    ActiveNumber* sideNumber() const { return mSideNumber; }

private:
    Look mLook;
    engine::Sprite* mSideIcon;
    ActiveNumber* mSideNumber;
};

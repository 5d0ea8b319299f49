/// The jackpot at the top of the cow table. While a round runs it follows the pool once a second; when someone wins
/// it, it lights up and pulses, and after the payments it rolls down by what fell and calms again.
#pragma once

#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

class DNJPNum;

class DNJP : public velk::MyNode {
public:
    DNJP();

    /// At the start of each betting display: the pool is followed again.
    void onBet();
    void updateJP();
    /// At the end of the payments, when the jackpot has a winner.
    void dropJP();
    void onNormal();
    void onResult() {}

    bool isLit() const { return mDropped; }
    DNJPNum* number() const { return mNumber; }

private:
    engine::Sprite* mTitle;
    engine::Sprite* mBackground;
    DNJPNum* mNumber;
    bool mDropped = false;
};

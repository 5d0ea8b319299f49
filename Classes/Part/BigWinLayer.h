/// The modal show of a round that went very well: beams, a title, a rain of coins and the score. It removes itself.
#pragma once

#include "Menu/MenuBase.h"
#include "engine/Particles.h"

class BigWinLayer : public MenuBase {
public:
    /// Level 0 is a high score, 1 a big winner and 2 a super winner.
    BigWinLayer(int level, uint64_t score);

protected:
    void onExitStarted() override;

private:
    void buildLettering(int level, uint64_t score);
    void buildLights();

    void showTitle();
    void showTitleCopy();
    void showScore();
    void close();

    engine::Node* mTitle = nullptr;
    engine::Node* mTitleCopy = nullptr;
    engine::Node* mRibbon = nullptr;
    engine::Node* mScore = nullptr;
    engine::Node* mClockwiseBeams = nullptr;
    engine::Node* mAnticlockwiseBeams = nullptr;
    engine::Particles* mScoreStars = nullptr;
    engine::Particles* mTitleStars = nullptr;
    int mSoundId = 0;
};

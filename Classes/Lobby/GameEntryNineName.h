/// One of the four letters over the nine-lights machine, which hop in turn and show their other half at each hop.
#pragma once

#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

class GameEntryNineName : public velk::MyNode {
public:
    static constexpr int kLetters = 4;

    /// From 0 to 3, left to right.
    explicit GameEntryNineName(int index);

    void startAct();
    void stopAct();

private:
    void flip();

    engine::Sprite* mLetter;
    int mIndex;
    bool mBottomShown = true;
};

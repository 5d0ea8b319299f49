/// The three buttons on the gold-shark machine, which flash in a fixed pattern of nine steps.
#pragma once

#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

class GameEntrySharkBtns : public velk::MyNode {
public:
    static constexpr int kSteps = 9;

    GameEntrySharkBtns();

    /// Starts from the first step.
    void startAct();
    void stopAct();

    int step() const { return mStep; }

private:
    void flash();

    engine::Sprite* mLights[3];
    int mStep = 0;
};

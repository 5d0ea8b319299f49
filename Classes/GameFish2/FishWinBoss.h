/// The large display in the middle of the screen when the player catches a boss.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <cstdint>

class FishWinBoss : public velk::MyNode {
public:
    /// Places itself. It appears after a second and removes itself 6.8 s after it was made.
    explicit FishWinBoss(uint64_t win);

private:
    void showBackground();
    void showWin();

    uint64_t win;
};

/// A jackpot that counts up under a ringing bell, and removes itself.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class WinJp : public velk::MyNode {
public:
    WinJp(int64_t amount, float seconds);

protected:
    /// The bell loops, so it must also stop when the player leaves in the middle.
    void onExitStarted() override;

private:
    int mBellId = 0;
};

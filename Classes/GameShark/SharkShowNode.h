/// The forecast of a round in which a shark lights: three sharks on glowing, turning rings, under their own tune.
/// It removes itself after five seconds.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class SharkShowNode : public velk::MyNode {
public:
    static constexpr float kSeconds = 5;

    /// Every forecast looks the same, whichever shark is coming.
    explicit SharkShowNode(int species);

protected:
    void onExitStarted() override;

private:
    int mSoundId = 0;
};

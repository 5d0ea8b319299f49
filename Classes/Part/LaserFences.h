/// The gold shark's warning: laser bars that flash down the screen four times over. It removes itself.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

/// One row: a bar from either side.
class LaserFencesNode : public velk::MyNode {
public:
    LaserFencesNode();
};

class LaserFences : public velk::MyNode {
public:
    explicit LaserFences(float duration);

protected:
    void onExitStarted() override;

private:
    void addBar();

    int mBarsMade = 0;
    int mSoundId;
};

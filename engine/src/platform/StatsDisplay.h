/// The frame rate, frame time and draw calls, in the bottom-left corner.
#pragma once

#include "engine/Application.h"
#include "engine/Label.h"

namespace engine {

class StatsDisplay : public Label {
public:
    StatsDisplay();

    void count(float seconds, const FrameStats& frame);

private:
    float mSeconds = 0;
    double mMilliseconds = 0;
    int mFrames = 0;
};

} // namespace engine

/// Frames without an application or any drawing.
#pragma once

#include "engine/Stage.h"

/// Delivers what was handed to the main thread, and runs timers and actions.
inline void nextFrame(float seconds = 1.0f / 30)
{
    engine::stage().update(seconds);
    engine::stage().endFrame();
}

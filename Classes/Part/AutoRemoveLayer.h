/// A layer of short-lived effects that goes by itself, with whatever is still playing on it, so that nobody has to
/// keep it to clean up.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class AutoRemoveLayer : public velk::MyLayer {
public:
    /// Leaves its parent that long after it was built.
    explicit AutoRemoveLayer(float seconds);
};

/// A band of light that sweeps across a button again and again.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class GlowSweep : public velk::MyNode {
public:
    /// The stencil shows the button's picture, centred on (0, 0).
    explicit GlowSweep(engine::Node* stencil);
};

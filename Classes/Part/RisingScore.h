/// A score that appears after a delay, rises, fades and removes itself.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class RisingScore : public velk::MyNode {
public:
    /// The position and the anchor are those of the digits inside the node.
    RisingScore(uint64_t value, float delay, engine::Vec2 position, engine::Vec2 anchor);
};

/// The chain lightning that joins a bomb fish to the fish it took with it.
#pragma once

#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

#include <vector>

class FishLightning : public velk::MyLayer {
public:
    /// The first point is the bomb's, the others those of its catch, in the parent's space. A bolt runs from the first
    /// to each of the others, so one point alone draws nothing. It removes itself after the duration.
    FishLightning(const std::vector<engine::Vec2>& points, float duration);
};

/// One flickering bolt, stretched between two points.
class SingleLightning : public velk::MyNode {
public:
    SingleLightning(engine::Vec2 from, engine::Vec2 to);

    /// Degrees clockwise that turn an upright bolt onto the line through the two points.
    static float rotationBetween(engine::Vec2 from, engine::Vec2 to);
};

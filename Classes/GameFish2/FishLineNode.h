/// Shows the anchors of a generated path for a fifth of its crossing, for checking how the paths fall.
#pragma once

#include "velk/Bezier.h"
#include "velk_engine2dx/BaseNodes.h"

#include <vector>

class FishLineNode : public velk::MyNode {
public:
    /// Blue from each point to the next, red from the last back to the first.
    FishLineNode(const std::vector<velk::Point2>& points, float duration);
};

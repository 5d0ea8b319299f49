/// Rewards as lines of an icon and a count.
#pragma once

#include "Data/CItemPair.h"
#include "velk_engine2dx/BaseNodes.h"

/// One line, at a large size.
class PropNode : public velk::MyNode {
public:
    /// With a width, the text keeps to it, and a named item whose text would be wider writes its count on a line of
    /// its own, under the name; for a list whose lines are far enough apart.
    PropNode(int itemId, int64_t count, float twoLineWidth = 0);
};

/// Small lines from the top down, centred on the node's origin.
class PropList : public velk::MyNode {
public:
    explicit PropList(const std::vector<CItemPair>& items, float twoLineWidth = 0);
};

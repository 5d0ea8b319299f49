/// Rewards as lines of an icon and a count.
#pragma once

#include "Data/CItemPair.h"
#include "velk_engine2dx/BaseNodes.h"

/// One line, at a large size.
class PropNode : public velk::MyNode {
public:
    PropNode(int itemId, int64_t count);
};

/// Small lines from the top down, centred on the node's origin.
class PropList : public velk::MyNode {
public:
    explicit PropList(const std::vector<CItemPair>& items);
};

/// One prize in the ticket store's grid: its picture, the tickets it costs, and a mark when it is sold out.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class TickkNode : public velk::MyNode {
public:
    /// Of the hub's prize at that index; empty for an index outside the list.
    explicit TickkNode(int index);

    int index() const { return mIndex; }

private:
    int mIndex;
};

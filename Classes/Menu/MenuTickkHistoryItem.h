/// A row of the ticket history: its number, the prize, when it was exchanged, and whether it has been sent out.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class MenuTickkHistoryItem : public velk::MyNode {
public:
    /// Of the hub's exchange at that index; empty for an index outside the history.
    explicit MenuTickkHistoryItem(int index);
};

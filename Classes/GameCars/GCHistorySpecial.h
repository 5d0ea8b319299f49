/// A special result in the history: its mark on a badge, with the extra pay, the multiplier or the length below.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class GCHistorySpecial : public velk::MyNode {
public:
    /// Marks 0 to 4: a bonus, all at one pay, scattered lamps, a train, all at their pays. A value of 0 is not written.
    GCHistorySpecial(int special, int value);
};

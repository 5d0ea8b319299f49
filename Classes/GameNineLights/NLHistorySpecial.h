/// A lotus result in the nine-lights history: the special's mark on its disc.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class NLHistorySpecial : public velk::MyNode {
public:
    static constexpr int kKindCount = 9;

    /// The special must be in the table; `extra` is not shown.
    NLHistorySpecial(int special, int extra);
};

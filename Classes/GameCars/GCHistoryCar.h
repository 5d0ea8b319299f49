/// One car of a history icon: the make's emblem inside the ring of its colour.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class GCHistoryCar : public velk::MyNode {
public:
    /// The colour counts as the history's rings do: 0 red, 1 green, 2 yellow.
    GCHistoryCar(int car, int colour);
};

/// A normal result in the nine-lights history: the animal in its colour's ring.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class NLHistoryAnimal : public velk::MyNode {
public:
    /// Both must be in their tables.
    NLHistoryAnimal(int kind, int colour);
};

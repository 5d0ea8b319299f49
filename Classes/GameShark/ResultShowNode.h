/// What one stop of the gold shark's light shows: the species' sound, its multiplier and its figure. It stays five
/// seconds when a second run follows, else until the result phase ends.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class ResultShowNode : public velk::MyNode {
public:
    static constexpr float kBeforeSecondRun = 5;

    ResultShowNode(int species, bool last);
};

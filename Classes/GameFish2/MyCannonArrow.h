/// The arrow that hops over the player's own cannon for the first seconds in a room, so that the player finds it.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class MyCannonArrow : public velk::MyNode {
public:
    static constexpr float kSeconds = 4.0f;

    explicit MyCannonArrow(int seat);
};

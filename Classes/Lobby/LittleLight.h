/// One of the four stage lamps over the hall: a swinging, pulsing beam under a lamp with a breathing halo.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class LittleLight : public velk::MyNode {
public:
    /// 0 to 3: a red, white, green or blue beam.
    explicit LittleLight(int index);
};

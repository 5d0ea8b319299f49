/// A multiplier that pops in while an echo of it swells and fades. It stays until its owner removes it.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class ResultTimes : public velk::MyNode {
public:
    explicit ResultTimes(int times);
};

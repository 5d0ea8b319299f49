/// A firework that bursts now and then, until its owner removes it.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class Firework : public velk::MyNode {
public:
    Firework();
};

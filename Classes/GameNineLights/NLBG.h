/// The backdrop of the nine-lights ring, far behind the screen's plane so that the win models stand in front of it.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class NLBG : public velk::MyNode {
public:
    NLBG();
};

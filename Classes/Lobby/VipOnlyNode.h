/// The badge of a room reserved for VIP players, with a shine that sweeps across it once a second.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class VipOnlyNode : public velk::MyNode {
public:
    VipOnlyNode();
};

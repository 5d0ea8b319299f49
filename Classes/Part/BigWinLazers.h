/// Four beams of light, one in each quarter around the node's origin.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class BigWinLazers : public velk::MyNode {
public:
    BigWinLazers();
};

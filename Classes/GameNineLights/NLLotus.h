/// Two lotus flowers that open in 3D on either side of the board while the inner ring is about to run.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class NLLotus : public velk::MyNode {
public:
    static constexpr const char* kModel = "mod_lianhua_temp.c3b";

    NLLotus();
};

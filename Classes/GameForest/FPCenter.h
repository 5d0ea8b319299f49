/// The disc in the stage's middle, which turns slowly and always.
#pragma once

#include "velk_engine2dx/MyNode3D.h"

class FPCenter : public velk::MyNode3D {
public:
    FPCenter();
};

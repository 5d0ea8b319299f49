/// Rings of light that pulse out of a rectangle a number of times. It then removes itself.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

/// The owner places it at the rectangle's centre.
class BorderHalo : public velk::MyNode {
public:
    BorderHalo(engine::Size size, float interval, int count);

private:
    void addRing();

    engine::Size mRingSize;
    float mRingSeconds;
    int mRingsLeft;
};

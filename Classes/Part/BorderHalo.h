/// Rings of light that pulse out of a rectangle a number of times. It then removes itself.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

/// The owner places it at the rectangle's centre.
class BorderHalo : public velk::MyNode {
public:
    /// Each of `count` rings starts at the size and swells; one every `interval`. A `widest` above 0 stops the rings
    /// growing wider than that, where the halo's neighbours stand close.
    BorderHalo(engine::Size size, float interval, int count, float widest = 0);

private:
    void addRing();

    engine::Size mRingSize;
    float mWidest;
    float mRingSeconds;
    int mRingsLeft;
};

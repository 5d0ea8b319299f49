/// One animal of the forest party's ring, standing at its ring position's angle and bobbing as it waits.
#pragma once

#include "velk_engine2dx/MyNode3D.h"

class FPBeast : public velk::MyNode3D {
public:
    /// Degrees between neighbouring ring positions, and between neighbouring lamps.
    static constexpr float kStepDegrees = 15;

    /// Throws for a position off the ring.
    explicit FPBeast(int ringPosition);

    /// The ring's model of each beast.
    static const char* modelOf(int beast);

    /// Each goes in a puff of light.
    void disappear();
    void appear();
    /// Moves the animal that far from the ring's middle.
    void setRadius(float radius);

private:
    void puff(uint8_t opacity);

    velk::MyNode3D* mModel = nullptr;
};

/// A species' figure in the gold shark's win show: its model, cheering once and then resting.
#pragma once

#include "velk_engine2dx/MyNode3D.h"

class GS3dNode : public velk::MyNode3D {
public:
    static constexpr int kSpeciesCount = 10;

    /// Throws when the species is off the table or its model does not load.
    GS3dNode(int species, engine::CameraMask cameraMask, float rotationY);

    /// The model's file, by species.
    static const char* modelOf(int species);
    int species() const { return mSpecies; }

private:
    int mSpecies;
};

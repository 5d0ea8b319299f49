/// One show car of the result displays: it drops in with a twirl in its colour, and may cycle through the three.
#pragma once

#include "velk_engine2dx/MyNode3D.h"

class GCCarSpecial : public velk::MyNode3D {
public:
    /// An argument out of range is logged and brought into range.
    GCCarSpecial(int carKind, int colour);

    /// Colours 0, 1, 2, 0, ... one every 0.2 s.
    void startFlashColor();
    void stopFlashColor() { cancelTimer("OnFlashColor"); }

private:
    velk::MyNode3D* mModel = nullptr;
    int mCarKind = 0;
    /// The colour shown, then the flash counter.
    int mColorStep = 0;
};

/// The pointer in the stage's middle: an arrow over the lamps and a hub that takes the lamp colours. It spins to the
/// drawn lamp, its hub cycling through the colours on the way, and then shows the result's colour.
#pragma once

#include "velk_engine2dx/MyNode3D.h"

class FPMiddlePointer : public velk::MyNode3D {
public:
    /// Seconds from the start of a run to its stop.
    static constexpr float kRunSeconds = 11.25f;

    FPMiddlePointer();

    using Node::run;
    /// Spins forwards to `targetAngle` modulo 360, then shows `colour`.
    void run(float targetAngle, int colour);
    /// Colours 0 to 2; another is logged and changes nothing.
    void setColor(int colour);
    /// Steps through the colours, going on from where the last cycle of any pointer stopped.
    void startChangeColor();
    void stopChangeColor();
    /// The hub alone turns, for ever.
    void runCenter();
    void stopCenter();

    /// The colour that the next step of a cycle shows.
    static int colourStep() { return sColourStep; }

private:
    static inline int sColourStep = 0;

    velk::MyNode3D* mNeedle = nullptr;
};

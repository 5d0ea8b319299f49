/// The ring of 24 animals round the stage's middle, on its base. It spins backwards and stops with the drawn
/// animal under the pointer.
#pragma once

#include "Rules/FPPlaying.h"
#include "velk_engine2dx/MyNode3D.h"

#include <array>

class FPBeast;

class FPOuterRider : public velk::MyNode3D {
public:
    /// Seconds from the start of a run to its stop.
    static constexpr float kRunSeconds = 15;

    FPOuterRider();

    using Node::run;
    /// Spins backwards to `targetAngle` modulo 360.
    void run(float targetAngle);
    /// Positions off the ring are logged and change nothing.
    void hide(int position);
    void show(int position);
    /// Stands every animal that far from the middle.
    void setRad(float radius);

    FPBeast* beast(int position) const;

private:
    std::array<FPBeast*, FPPlaying::kRingSize> mBeasts{};
    int mSpinSound = 0;
};

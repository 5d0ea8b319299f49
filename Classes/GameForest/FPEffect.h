/// A puff of light rising from a base, which calls back when it is brightest and then goes away by itself.
#pragma once

#include "velk_engine2dx/MyNode3D.h"

#include <functional>

class FPEffect : public velk::MyNode3D {
public:
    /// `callback` may be empty.
    FPEffect(std::function<void()> callback, float scale);

    /// From the puff's start.
    static constexpr float kCallSeconds = 0.8f;
    static constexpr float kLifeSeconds = 1.6f;
};

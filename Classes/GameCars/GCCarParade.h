/// A result display that brings its cars on one a tick, and removes itself 5 s after the tick that follows the last.
#pragma once

#include "velk_engine2dx/MyNode3D.h"

#include <functional>

class GCCarParade : public velk::MyNode3D {
public:
    static constexpr float kStaySeconds = 5;

protected:
    /// `showCar` gets the index of the car, from 0.
    GCCarParade(const char* timerName, float interval, int cars);

    /// The derived display has its own members by then.
    void start(std::function<void(int)> showCar);

private:
    const char* mTimerName;
    float mInterval;
    int mCars;
    int mCount = 0;
};

/// The display of a single stop: the winning car races in, skids round and opens its doors over its pay.
#pragma once

#include "velk_engine2dx/MyNode3D.h"

class GCCarWin : public velk::MyNode3D {
public:
    /// Seconds that it stays after the car's arrival.
    static constexpr float kStaySeconds = 3;

    GCCarWin(int carKind, int colour, int shown);
};

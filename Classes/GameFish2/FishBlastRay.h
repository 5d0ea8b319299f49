/// One ray of a dragon blast: it starts near the centre, flies out along its own direction and fades.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class FishBlastRay : public velk::MyNode {
public:
    /// `angle` is degrees clockwise from straight up; the ray starts `distance` points out, a little further at random.
    FishBlastRay(int type, float angle, float distance);
};

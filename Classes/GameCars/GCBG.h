/// The car game's backdrop: a circuit at night, far behind the wheel, in one of three colourings.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

namespace engine {
class Sprite;
}

class GCBG : public velk::MyNode {
public:
    enum Type : int { kCalm = 0, kSmallCars = 1, kBigCars = 2 };

    GCBG();

    /// Does nothing when it shows that type already; an unknown type shows the calm one.
    void setType(int type);
    int type() const { return mType; }

private:
    engine::Sprite* mSprite = nullptr;
    int mType = kCalm;
};

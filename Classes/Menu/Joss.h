/// One incense stick at a joss: it burns down from the top, with an ember at its tip and smoke rising from it.
#pragma once

#include "engine/Geometry.h"
#include "velk_engine2dx/BaseNodes.h"

namespace engine {
class Particles;
class Sprite;
} // namespace engine

class Joss : public velk::MyNode {
public:
    /// Standing on its foot, with nothing of it showing yet.
    Joss();

    /// Shows that share of the stick, from its foot up.
    void setPercent(float fraction);
    /// Lights or puts out the ember and the smoke.
    void showJoss(bool burning);

private:
    engine::Sprite* mStick = nullptr;
    engine::Sprite* mEmber = nullptr;
    engine::Particles* mDust = nullptr;
    engine::Rect mWhole;
};

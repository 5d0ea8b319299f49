/// A star that twinkles near a point, spins away and removes itself.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

/// Start exactly one of its two motions.
class LittleStar : public velk::MyNode {
public:
    explicit LittleStar(engine::Vec2 position);

    /// Shrinks on the spot.
    void doAct1();
    /// Rolls away to the left.
    void doAct2();
    void onRemove() { removeFromParent(); }

private:
    void play(engine::Action motion);

    engine::Node* mStar;
};

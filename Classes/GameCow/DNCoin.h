/// One chip of the cow table, lying on an area or on its way somewhere.
#pragma once

#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

class DNCoin : public velk::MyNode {
public:
    /// The chip's picture; a table makes hundreds of chips, so it looks the picture up once.
    static engine::Frame look();

    /// At the point, in its parent's space.
    DNCoin(engine::Vec2 at, const engine::Frame& look);

    /// Hidden until the delay has passed, then it flies to the target and stays there.
    void moveToDelay(engine::Vec2 target, float delay, float duration);
    /// After the delay it flies to the target and leaves the table.
    void moveToAndRemove(engine::Vec2 target, float delay, float duration);
};

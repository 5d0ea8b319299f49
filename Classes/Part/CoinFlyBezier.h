/// Small coins that swing out sideways and then drop. Points are in the parent's space.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

/// One coin, which removes itself.
class CoinFlyBezier : public velk::MyNode {
public:
    CoinFlyBezier(engine::Vec2 from, engine::Vec2 to, float delay);

private:
    void launch(engine::Vec2 from, engine::Vec2 to);
};

/// A shower that spreads as wide as it falls deep. It waits for `reset`, and stays until its owner removes it.
class CoinFlyBezierDrop : public velk::MyNode {
public:
    /// Five batches a second, of `count` coins each.
    CoinFlyBezierDrop(engine::Vec2 from, engine::Vec2 to, int count, float duration)
        : mFrom(from), mTo(to), mCount(count), mDuration(duration)
    {}

    /// Starts from the first batch.
    void reset();
    /// Coins in the air finish their flight.
    void stop();

private:
    void dropCoin();

    engine::Vec2 mFrom;
    engine::Vec2 mTo;
    int mCount;
    float mDuration;
};

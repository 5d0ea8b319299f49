/// Spinning coins that fly in a straight line and then remove themselves. Points are in the parent's space.
#pragma once

#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

/// A coin's spin over the frames of the coin sheet, at a pace and from a frame of its own, so that coins side by side
/// do not turn in step.
engine::Action spinCoin(const engine::Animation& sheet);
/// The same, cutting the sheet first.
engine::Action spinCoin();

class CoinFly : public velk::MyNode {
public:
    CoinFly(engine::Vec2 from, engine::Vec2 to, float scale);
    /// With the coin sheet already cut: a stream makes many coins, and finding a picture by its name asks the disk.
    CoinFly(engine::Vec2 from, engine::Vec2 to, float scale, const engine::Animation& sheet);
};

/// A stream of `count` + 1 coins, the first of them after `delay`.
class CoinFlyMulti : public velk::MyNode {
public:
    CoinFlyMulti(engine::Vec2 from, engine::Vec2 to, int count, float scale, float delay);

private:
    engine::Animation mSheet;
};

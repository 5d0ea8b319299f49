/// The coins of one catch: a row of them bounces up beside the fish a second after it died, then they fly to the
/// cannon. Many catches at once are heard as one.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class FishCoinMulti : public velk::MyNode {
public:
    static constexpr float kDelaySeconds = 1.0f;
    /// Between the coins of the row.
    static constexpr float kSpacing = 66;

    /// Type 0 gold, 1 silver; the points are the parent's, and the group stays at its parent's origin.
    FishCoinMulti(int type, int count, engine::Vec2 from, engine::Vec2 to);

private:
    void showCoins();

    int type = 0;
    int count = 0;
    engine::Vec2 from;
    engine::Vec2 to;
};

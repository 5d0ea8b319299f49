/// A coin that bounces up from a caught fish, waits, and flies to the cannon that caught it.
#pragma once

#include "velk_engine2dx/BaseNodes.h"
#include "velk_engine2dx/Descriptors.h"

#include <array>

namespace SrcFishCoin {
/// Gold and silver, ten frames in a row each.
extern const std::array<velk::engine2d_helper::AnimationInfo, 2> aniCoins;
} // namespace SrcFishCoin

class FishCoin : public velk::MyNode {
public:
    /// Points per second of the flight to the cannon.
    static constexpr float kFlightSpeed = 582;
    /// The bounces and the pause before the flight.
    static constexpr float kBounceSeconds = 1.54f;

    static float flightSeconds(engine::Vec2 from, engine::Vec2 to);

    /// Type 0 gold, 1 silver; the points are the parent's.
    FishCoin(int type, engine::Vec2 from, engine::Vec2 to);
};

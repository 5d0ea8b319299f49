/// How a robot player's seat is shooting: its style, its burst, its pause and what it aims at.
#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <optional>

struct FishShootState {
    /// A fresh robot: a style drawn at random, no burst, and an aim somewhere across the middle of the sea.
    void reset();

    /// The robot's shooting style, 0 to 2: how it picks targets and how long it pauses after a burst.
    int mode = 0;
    bool bursting = false;
    int shotsFired = 0;
    /// Shots that the current burst should have.
    int burstLength = 0;
    /// Seconds: while bursting, since the last shot; otherwise what is left of the pause, or before leaving.
    float timer = 0;
    /// The robot leaves its seat when `timer` runs out.
    bool leaving = false;
    /// Where the next shot goes.
    engine::Vec2 target;
    /// The id of the fish that the robot follows, while that fish is still in the sea. Held by id, so that nothing
    /// dangles when the fish goes.
    std::optional<uint32_t> lockedFish;
};

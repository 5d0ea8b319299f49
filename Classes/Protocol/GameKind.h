#pragma once

/// The eight games. The value is a game's position in the game list, and its number in the game switches.
enum GameKind : int {
    kGameShark = 0,
    kGameForest = 1,
    kGameWaterMargin = 2,
    kGameFishing = 3,
    kGameCars = 4,
    kGameThreeBoard = 5,
    kGameNineLights = 6,
    kGameCow = 7,
};

inline constexpr int kGameKindCount = 8;

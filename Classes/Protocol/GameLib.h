#pragma once

/// Figures that the client and the game server must agree on, though no message carries them.

#include <cstdint>

/// The experience that a player of `level` collects, from 0, to reach the next level. Never below 1.
int64_t getExpNeedForLevel(int level);

/// The version of the game rules.
int32_t getCurrentGameLibVersion();

/// Small motions that many screens share. Times are seconds.
#pragma once

#include "engine/Action.h"

namespace SimpleAction {

/// Bobs for ever.
engine::Action JumpUpDown(float height, float time, float rate);
engine::Action BreathForever(float period);
/// Swings to and fro, less each time, and ends at the angle it began with.
engine::Action Rock(float angle, float time);
engine::Action Struggle(float time, float scale1, float scale2);
/// Two flashes in each `duration`.
engine::Action BlinkForever(float duration);
/// Squashes and stretches, and ends `factor` times as large.
engine::Action GrowUp(float factor, float time);

} // namespace SimpleAction

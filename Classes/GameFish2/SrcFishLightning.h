/// The pictures of the chain lightning that joins a bomb to the fish it took: a bolt that is stretched between two
/// points, and its flicker.
#pragma once

#include "velk_engine2dx/Descriptors.h"

namespace SrcFishLightning {
/// Upright, so that its height is what spans the two points.
extern const velk::engine2d_helper::SpriteInfo spLightning;
/// Four frames in a row.
extern const velk::engine2d_helper::AnimationInfo aniLightning;
} // namespace SrcFishLightning

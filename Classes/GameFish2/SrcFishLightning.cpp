/*
 * Defines the still bolt and its flicker, both taken from the same picture file.
 */
#include "GameFish2/SrcFishLightning.h"

namespace SrcFishLightning {
using namespace velk::engine2d_helper;

const SpriteInfo spLightning{"image_game_fish_lightning.png"};
const AnimationInfo aniLightning{"image_game_fish_lightning.png", 4, 1, 0.1f, true};
} // namespace SrcFishLightning

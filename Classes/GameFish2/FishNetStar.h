/// One star of a net's burst, glowing over the sea.
#pragma once

#include "GameFish2/FishSeatArt.h"
#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

namespace SrcFishNetStar {
/// By VIP level.
extern const FishSeatArt::LevelTable spStar;
} // namespace SrcFishNetStar

class FishNetStar : public velk::MyNode {
public:
    /// A tinted star takes a random warm colour; the others are half transparent.
    FishNetStar(const engine::Frame& picture, bool tinted);
};

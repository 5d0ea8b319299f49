/// The dragon blast where a fish dies: a shock wave and rays of one of three colours that fly out and fade.
#pragma once

#include "velk_engine2dx/BaseNodes.h"
#include "velk_engine2dx/Descriptors.h"

#include <array>

namespace SrcFishBlast {
/// Blue, yellow, golden; a ray's foot is the middle of its bottom edge.
extern const std::array<velk::engine2d_helper::SpriteInfo, 3> spRays;
extern const velk::engine2d_helper::SpriteInfo spWave;
} // namespace SrcFishBlast

class FishBlast : public velk::MyNode {
public:
    static constexpr float kSeconds = 1.8f;

    /// Type 0, 1 or 2 picks the rays' colour. The caller places the node.
    explicit FishBlast(int type);

private:
    void addWave();
    void addRays(int type);
};

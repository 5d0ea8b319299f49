/// The burst of stars that a net throws out as it opens.
#pragma once

#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

class FishNetStarGroup : public velk::MyNode {
public:
    static constexpr int kStars = 20;

    FishNetStarGroup(int vipLevel, int cannonForm);

private:
    void addStar(const engine::Frame& picture, int vipLevel, int cannonForm);
};

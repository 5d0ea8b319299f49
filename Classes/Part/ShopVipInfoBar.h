/// The store's header: the player's VIP level, and how far it is to the next.
#pragma once

#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

/// Places its parts from the middle of the screen.
class ShopVipInfoBar : public velk::MyNode {
public:
    ShopVipInfoBar(int vipLevel, int64_t exp);

    int64_t getExp() const { return mExp; }

private:
    void buildFill(float fraction);
    void buildSparkle();
    void runSparkle();

    int64_t mExp;
    engine::Particles* mSparkle = nullptr;
    engine::Sprite* mFill = nullptr;
};

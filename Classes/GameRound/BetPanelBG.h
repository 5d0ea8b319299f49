/// The board of a wheel's bet panel, standing in the screen's bottom right corner. It takes the panel's touches.
#pragma once

#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"
#include "velk_engine2dx/Descriptors.h"

class BetPanelBG : public velk::MyNode {
public:
    explicit BetPanelBG(const velk::engine2d_helper::SpriteInfo& picture);

    /// Dims the board and brings it back.
    void switchBG();

    engine::Sprite* sprite() const { return mSprite; }

private:
    velk::engine2d_helper::SpriteInfo mPicture;
    engine::Sprite* mSprite;
    bool mAlt = false;
};

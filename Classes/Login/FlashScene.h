/// A store's splash picture, shown for two seconds before the welcome page.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <functional>

class FlashScene : public velk::MyScene {
public:
    /// With `whiteGround` the picture stands on white, as that store's art expects; otherwise on black.
    FlashScene(const std::string& image, std::function<void()> onEnd, bool whiteGround = false);
};

/// The entry to the timed crates: it counts down to the next one, and rattles when that may be opened.
#pragma once

#include "engine/Label.h"
#include "engine/Menu.h"
#include "velk_engine2dx/BaseNodes.h"

/// Stands at the top right until its owner moves it.
class ButtonCrate : public velk::MyNode {
public:
    ButtonCrate();

    /// Call it whenever the crates have changed.
    void updateTime();

private:
    void countDown();
    void showClaimable();

    engine::Label* mTime = nullptr;
    engine::ImageItem* mButton = nullptr;
};

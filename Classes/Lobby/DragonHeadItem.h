/// The water-margin room list's button to the collection of full boards: a dragon's head in a turning halo.
#pragma once

#include "engine/Menu.h"
#include "velk_engine2dx/BaseNodes.h"

class DragonHeadItem : public velk::MyNode {
public:
    /// State 0 shows the resting head; any other the lit one.
    explicit DragonHeadItem(int state);

    engine::ImageItem* button() const { return mButton; }

private:
    engine::ImageItem* mButton = nullptr;
};

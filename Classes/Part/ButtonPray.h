/// Opens a player's prayer, and shows whether one is running.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class MarkButton;

class ButtonPray : public velk::MyNode {
public:
    explicit ButtonPray(uint32_t uid);

private:
    void refresh();

    uint32_t mUid;
    bool mRunning = false;
    MarkButton* mButton = nullptr;
};

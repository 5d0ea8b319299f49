/// The pulsing glow behind an entry of the store. It is hidden until it is started.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class StoreBtnBG : public velk::MyNode {
public:
    StoreBtnBG();

    /// Call it once: every call starts another pulse.
    void startAct();
    void stopAct() { showGlow(false); }

private:
    void showGlow(bool shown);

    engine::Node* mHalo;
    engine::Node* mLight;
};

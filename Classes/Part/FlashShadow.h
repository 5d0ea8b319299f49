/// A streak of light that slides from one point to another and removes itself.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class FlashShadow : public velk::MyNode {
public:
    FlashShadow(engine::Vec2 from, engine::Vec2 to);
};

/// The same turned on its side, and gone as soon as it arrives.
class FlashShadowUpDown : public velk::MyNode {
public:
    FlashShadowUpDown(engine::Vec2 from, engine::Vec2 to);
};

/// A picture button that pulses and wears a red mark when there is something new behind it.
#pragma once

#include "engine/Menu.h"
#include "velk_engine2dx/BaseNodes.h"
#include "velk_engine2dx/Descriptors.h"

/// Stands at the descriptor's position.
class MarkButton : public velk::MyNode {
public:
    /// It clicks before it runs the callback; without one it is silent.
    MarkButton(const velk::engine2d_helper::ButtonInfo3& info, std::function<void()> callback, bool mark);

    void setMark(bool shown);
    bool hasMark() const { return mMark && mMark->isVisible(); }
    engine::ImageItem* button() const { return mButton; }

private:
    engine::Node* mMark = nullptr;
    engine::ImageItem* mButton;
};

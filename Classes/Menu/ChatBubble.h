/// The speech bubble behind a chat line: two rounded ends and a middle stretched to the line's height.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class ChatBubble : public velk::MyNode {
public:
    /// The rounded ends hold this much of the line.
    static constexpr float kEnds = 28;

    explicit ChatBubble(float height);

    void resetHeight(float height);

private:
    engine::Node* mMid;
    engine::Node* mBottom;
};

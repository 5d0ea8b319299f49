/// An underlined text that can be tapped. It plays no sound by itself.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class HyperLink : public velk::MyNode {
public:
    /// The anchor says which point of the text lies at the node's position. The callback may be empty.
    HyperLink(std::string text, size_t fontSize, engine::Color color, std::function<void()> callback,
              engine::Vec2 anchor);
};

/// A row of the profile that shows a number on its plate, such as the score.
#pragma once

#include "engine/Label.h"
#include "velk_engine2dx/BaseNodes.h"

#include <string>

class NumberItem : public velk::MyNode {
public:
    /// With `digits` the text is drawn with the strip of gold digits, so it may hold nothing else; otherwise with the
    /// yellow system font.
    NumberItem(engine::Vec2 point, const std::string& text, bool digits);

    void setString(const std::string& text);

private:
    engine::TextNode* mNumber = nullptr;
};

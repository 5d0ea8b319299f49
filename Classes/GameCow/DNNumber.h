/// A number on the cow table that shows a value at once, or rolls to it by a step the caller chooses.
#pragma once

#include "engine/Label.h"
#include "velk_engine2dx/BaseNodes.h"

class DNNumber : public velk::MyNode {
public:
    DNNumber();

    /// Ends a roll.
    void setNumber(int64_t value);
    /// Rolls from the shown value towards the target, a step every 0.05 s. Set both first; a step of 0 stays.
    void act();
    /// Shows a text of the number strip's glyphs as it stands.
    void setText(const std::string& text);

    int64_t target = 0;
    int64_t shown = 0;
    int64_t step = 0;

    engine::StripLabel* label() const { return mLabel; }

private:
    void tick();
    void showValue(int64_t value);

    engine::StripLabel* mLabel;
};

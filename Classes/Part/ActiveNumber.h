/// A number that jumps or rolls to each new value.
#pragma once

#include "velk_engine2dx/BaseNodes.h"
#include "velk_engine2dx/Descriptors.h"

/// Stands at the descriptor's position. A text longer than `maxChars` is squeezed to that width; 0 is no limit.
class ActiveNumber : public velk::MyNode {
public:
    ActiveNumber(const velk::engine2d_helper::LabelSystemInfo& info, int64_t value, int maxChars);
    ActiveNumber(const velk::engine2d_helper::LabelAtlasInfo& info, int64_t value, int maxChars);

    /// At once; it ends a roll.
    void setNumber(int64_t number, bool bounce);
    /// Rolls from the value set last, by at least 1 a step.
    void setNumberActive(int64_t number, float duration, bool bounce);
    /// From the next change on, shows 12,345 as "12K" and 12,345,678 as "12M".
    void enableShort(bool on) { mShort = on; }

    /// During a roll, its target.
    int64_t value() const { return mValue; }
    bool isRolling() const;
    engine::TextNode* label() const { return mLabel; }
    /// Null for a number drawn from a glyph strip.
    engine::Label* systemLabel() const { return dynamic_cast<engine::Label*>(mLabel); }

private:
    ActiveNumber(engine::TextNode* label, int64_t value, int maxChars);

    void bounceTo(float scale);
    void finishRoll();
    void _showNumber(int64_t number);

    int64_t mValue = 0;
    engine::TextNode* mLabel;
    int mMaxChars;
    bool mShort = false;
};

/// A number in picture digits that marks each change with a bounce, or with a glow that crosses it.
#pragma once

#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"
#include "velk_engine2dx/Descriptors.h"

/// Stands at the descriptor's position.
class GlowNumber : public velk::MyNode {
public:
    GlowNumber(const velk::engine2d_helper::LabelAtlasInfo& info, uint64_t value);

    void setNumber(uint64_t value, bool glow);
    /// From the next change on, a wider text settles at this width. Up to 1 is no limit.
    void setMaxWidth(float width) { mMaxWidth = width; }

    uint64_t value() const { return mValue; }
    engine::StripLabel* label() const { return mLabel; }

private:
    void bounce(float peak, float fit);
    void sweepGlow(float fit);

    uint64_t mValue = 0;
    engine::StripLabel* mLabel;
    engine::Sprite* mGlow = nullptr;
    float mMaxWidth = 0;
};

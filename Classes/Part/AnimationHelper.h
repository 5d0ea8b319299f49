/// Animations from sheets whose frames are spread evenly from edge to edge, whatever lies between them.
#pragma once

#include "engine/Sprite.h"

struct AnimationInfo2 {
    const char* image;
    size_t columns;
    size_t rows;
    float frameWidth;
    float frameHeight;
    float delay;
};

/// Every frame once, row by row, beginning with frame `start` and going round. Throws `velk::Exception` when the
/// image does not load or has no such frame.
engine::Animation LoadAnimation2(const AnimationInfo2& info, size_t start, bool reverse);

/// A row of the profile: a bar on its plate, a line that says what it measures, and perhaps the two numbers.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <string>

class ProgressItem : public velk::MyNode {
public:
    /// The fraction is not clamped: 0 leaves a stub of the bar, 1 the whole of it.
    ProgressItem(engine::Vec2 point, const std::string& text, float fraction);

    /// Adds a line "done/needed".
    void showNumbers(long long done, long long needed);
};

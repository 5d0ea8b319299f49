/// A long text that scrolls inside a fixed window. Lines break at spaces and between CJK characters, and inside a
/// word only where the word alone is wider than the window.
#pragma once

#include "engine/Label.h"
#include "velk_engine2dx/BaseNodes.h"

class ScrollViewEx;

/// Placed by its centre.
class ScrollLabel : public velk::MyNode {
public:
    ScrollLabel(const std::string& text, int fontSize, engine::Size viewSize);

    /// Goes back to the first line.
    void resetString(const std::string& text);
    void setOnTouched(std::function<void()> callback) { mOnTouched = std::move(callback); }
    engine::Label* label() const { return mLabel; }

private:
    ScrollViewEx* mScroll;
    engine::Label* mLabel;
    std::function<void()> mOnTouched;
};

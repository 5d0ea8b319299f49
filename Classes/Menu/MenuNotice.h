/// A line of text in the middle of the screen that floats away. It takes no touches and darkens nothing.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class MenuNotice : public velk::MyLayer {
public:
    /// With seconds of 0 or less it stays until `onClose`. The caller adds it to a parent.
    MenuNotice(std::string text, float seconds);

    /// Floats up and removes itself.
    void onClose();
};

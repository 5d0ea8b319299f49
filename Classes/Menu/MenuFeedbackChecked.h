/// One choice of the recharge report: a radio button and its text.
#pragma once

#include "engine/Menu.h"
#include "velk_engine2dx/BaseNodes.h"

#include <functional>

class MenuFeedbackChecked : public velk::MyNode {
public:
    /// A press calls `onPressed` with the index.
    MenuFeedbackChecked(int index, std::function<void(int)> onPressed, const std::string& text);
    void setChecked(bool checked);

private:
    engine::ImageItem* mRadio = nullptr;
};

/// A short modal message with an "Okay" button.
#pragma once

#include "Menu/MenuBase.h"
#include "engine/Label.h"

class MenuTips : public MenuBase {
public:
    using Callback = std::function<void()>;

    static constexpr float kUntilPressed = -1;

    /// Both return false, and show nothing, when there is no game scene.
    static bool ShowTips(const std::string& text, Callback callback = {});
    static bool ShowTips(const std::string& text, float seconds, Callback callback = {});

    /// With seconds above 0 the tip closes by itself. The callback runs once, whichever way it closes.
    MenuTips(const std::string& text, float seconds, Callback callback);

    void setTips(const std::string& text) { mLabel->setText(text); }

private:
    engine::Label* mLabel;
};

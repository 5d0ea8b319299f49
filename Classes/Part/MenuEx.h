/// A menu whose buttons repeat their action while they are held.
#pragma once

#include "engine/Menu.h"
#include "velk_engine2dx/Descriptors.h"

/// A tap calls the callback once. Held for half a second, it calls it at every interval until it returns false.
class MenuItemEx : public engine::ImageItem {
public:
    void setOnLongPress(float interval, std::function<bool()> callback);
    void setOnLongPressCallback(std::function<bool()> callback) { mOnLongPress = std::move(callback); }
    void setOnLongPressInterval(float interval) { mInterval = interval; }

    void startLongPress();
    /// A press that has not begun to repeat counts as a tap.
    void stopLongPress();
    void cancelLongPress();

private:
    bool fire();

    std::function<bool()> mOnLongPress;
    float mInterval = 0;
    bool mFired = false;
};

/// Holds `MenuItemEx` items. Sliding off an item cancels its press without a call.
class MenuEx : public engine::Menu {
protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded() override;
    void onTouchCancelled() override;

private:
    void letGo();

    engine::WeakRef<MenuItemEx> mHeld;
};

MenuItemEx* LoadMenuItemEx(const velk::engine2d_helper::ButtonInfo3& info);

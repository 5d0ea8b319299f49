/// The celebration of a new player level, in large digits.
#pragma once

#include "Menu/MenuBase.h"

#include <functional>

class MenuLevelUp2 : public MenuBase {
public:
    /// `onClosed` runs after the popup has gone; it may be empty.
    MenuLevelUp2(int level, std::function<void()> onClosed);

private:
    void buildLevel(int level);

    std::function<void()> mOnClosed;
};

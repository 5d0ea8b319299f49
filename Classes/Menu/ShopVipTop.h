/// The VIP bar at the top of the store and the VIP dialogs, which follows the player's VIP experience.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class ShopVipInfoBar;

class ShopVipTop : public velk::MyNode {
public:
    ShopVipTop();

private:
    void rebuildIfChanged();

    ShopVipInfoBar* mBar = nullptr;
    int mLevel = 0;
};

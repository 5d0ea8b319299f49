/// Tells of the gift that waits at the new level; closing it opens the level gifts.
#pragma once

#include "Menu/MenuFramed.h"

class MenuLevelUp : public MenuFatBase {
public:
    explicit MenuLevelUp(int level);
    bool onClose() override;
};

/// The level gifts: a row of cards, one a gift, each claimed once when the player has reached its level.
#pragma once

#include "Menu/MenuFullBase.h"

class MenuLevelGift : public MenuFullBase {
public:
    MenuLevelGift();
};

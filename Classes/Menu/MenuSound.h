/// The dialog with the sliders for the sound and music volumes.
#pragma once

#include "Menu/MenuFramed.h"

class MenuSound : public MenuLitBase {
public:
    MenuSound();
};

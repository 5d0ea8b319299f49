/// The modal badge with the player's place among a round's top winners. It removes itself.
#pragma once

#include "Menu/MenuBase.h"

class WinPrize : public MenuBase {
public:
    /// The place counts from 1.
    explicit WinPrize(int number);

private:
    void showPrize();

    engine::Node* mPrize = nullptr;
    engine::Node* mNumber = nullptr;
};

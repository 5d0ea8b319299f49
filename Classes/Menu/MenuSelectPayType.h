/// Asks for one of three kinds of payment, for a store that offers a choice.
#pragma once

#include "Menu/MenuFramed.h"

class MenuSelectPayType : public MenuLitBase {
public:
    /// The last choice, 0 to 2.
    static inline int SelectedType = 0;

    /// The callback may be empty. The close button does not call it.
    explicit MenuSelectPayType(std::function<void()> onChosen);

private:
    void choose(int type);

    std::function<void()> mOnChosen;
};

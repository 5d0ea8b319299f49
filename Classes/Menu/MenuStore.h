/// The coin store: the player's score and VIP bar, up to six packs with their prices, and the ways to the VIP
/// privileges, to a report of a recharge problem and, on some builds, to a second way of paying.
#pragma once

#include "Menu/MenuFullBase.h"

#include <vector>

class MenuStoreItem;

class MenuStore : public MenuFullBase {
public:
    MenuStore();

    /// Through the web payment page where the remote configuration says so, otherwise through the build's store.
    void onBuy(int shopIndex);

private:
    void buildScore();
    void buildGrid();
    void buildLinks();
    void buildOtherPay();
    void showScore();
    /// Each pack's mark goes once its own first purchase is made.
    void updateDoubleMarks();

    int64_t mShownScore = 0;
    engine::StripLabel* mScore = nullptr;
    std::vector<MenuStoreItem*> mCells;
};

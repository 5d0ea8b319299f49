/// The VIP privileges: a page for each level, browsed with the arrows or by a swipe, under the VIP bar and a button to
/// where VIP experience is earned.
#pragma once

#include "Menu/MenuFullBase.h"

class MenuVip : public MenuFullBase {
public:
    /// With `nextLevel` it opens on the level above the player's own. `vipShopFlag` 0 makes the top button open the
    /// store, any other value the VIP shop.
    MenuVip(bool nextLevel, int vipShopFlag);

    void goPrevPage();
    void goNextPage();
    void updatePage();
    int currentPage() const { return mPage; }
    int pageCount() const { return mPageCount; }

private:
    void buildTopButton(int vipShopFlag);
    void buildArrows();
    void buildPages(bool nextLevel);
    void _updateArrows();

    int mPageCount = 0;
    int mPage = 0;
    velk::MyLayer* mPages = nullptr;
    engine::MenuItem* mLeft = nullptr;
    engine::MenuItem* mRight = nullptr;
    float mTouchStartX = 0;
};

/// The VIP daily packs: each may be bought once a day, and gives more the higher the buyer's VIP level. A list of the
/// packs by price on the left; the chosen pack's amounts, price and tip on the right, for the player's own level or
/// the next one. A player below VIP 1 who presses buy is sent to the newbie offer instead.
#pragma once

#include "Data/ShopItemMng.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

#include <vector>

class MenuVipShopItem;
class MyTableView;

class MenuVipShop : public velk::MyLayer {
public:
    MenuVipShop();

    void selectItem(int index);
    /// Rewrites the pack's side, for the level above the player's own with `nextLevel`.
    void flushNumber(bool nextLevel);

private:
    void buildList(engine::Node* content);
    void buildPackSide(engine::Node* content);
    void buildButtons();
    void buy();
    void showTip(const CVipStoreData* pack, bool nextLevel, int shownLevel);

    std::vector<engine::Ref<MenuVipShopItem>> mCells;
    MyTableView* mTable = nullptr;
    engine::MenuItem* mOwnLevelSwitch = nullptr;
    engine::MenuItem* mNextLevelSwitch = nullptr;
    engine::Label* mTip = nullptr;
    engine::Label* mPrice = nullptr;
    engine::MenuItem* mBuy = nullptr;
    engine::Sprite* mBadge = nullptr;
    engine::StripLabel* mBase = nullptr;
    engine::StripLabel* mBonus = nullptr;
    int mSelected = -1;
};

/// The badge of a VIP level in the badge sheet.
engine::Rect GetVipImageRect(int level);

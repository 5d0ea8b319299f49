/// A row of the VIP shop's list: a pack's price on a plate that lights when the pack is chosen.
#pragma once

#include "Part/MyTableView.h"
#include "engine/Sprite.h"

/// The highest price on the plain plate; dearer packs have a plate of their own.
inline constexpr int kVipShopPlainPriceLimit = 499;

class MenuVipShopItem : public MyTableViewCell {
public:
    MenuVipShopItem(int price, bool highPrice);
    void select(bool selected);
    engine::Size getCellSize() const override { return {246, 90}; }

private:
    engine::Sprite* mPicture = nullptr;
};
